-- Anchor families (product lines) and their groups (size series of one steel), with pictures,
-- product ranges and documents; head forms; mortar families (injection systems) and screw
-- families. Families: European mechanical expansion anchors (VBA bolt anchors M8-M20, VSA
-- sleeve anchors M8-M16), the bonded VIM 500 system with VAR threaded rods M8-M24, the ACI 318
-- mechanical (VBA-US) and adhesive (VIM 500-US) anchors in fractional-inch and metric sizes, and
-- post-installed rebar.
-- Families and groups carry the ID of their main picture in Bild_ID.
-- scale: Familie, Gruppe, Familie_Bild, Gruppe_Bild, Familie_Produktpalette, DokumentNummer_Gruppe
-- scale: DuebelKopfform, DuebelKopfform_Produktpalette, DuebelKopfform_Bild
-- scale: MoertelFamilie, MoertelFamilie_Bild, MoertelFamilie_Produktpalette
-- scale: SchraubenFamilie, SchraubenFamilie_Bild

CREATE TABLE Familie (
  ID                 INTEGER PRIMARY KEY,
  Name               TEXT NOT NULL,
  IsVerbund          INTEGER NOT NULL,    -- bonded anchors
  IsInnengewinde     INTEGER NOT NULL,    -- internal thread
  Krafteinleitung_ID INTEGER REFERENCES Krafteinleitung(ID),
  DisplayName        TEXT,
  Bild_ID            INTEGER REFERENCES Bild(ID)
);

CREATE TABLE Gruppe (
  ID           INTEGER PRIMARY KEY,
  Name         TEXT NOT NULL,
  Familie_ID   INTEGER NOT NULL REFERENCES Familie(ID),
  Bild_ID      INTEGER REFERENCES Bild(ID),
  IsSupervisor INTEGER NOT NULL DEFAULT 0,  -- reserved for supervisor use
  DisplayName  TEXT
);

CREATE TABLE Familie_Bild (
  ID         INTEGER PRIMARY KEY,
  Bild_ID    INTEGER NOT NULL REFERENCES Bild(ID),
  Familie_ID INTEGER NOT NULL REFERENCES Familie(ID)
);

CREATE TABLE Gruppe_Bild (
  ID        INTEGER PRIMARY KEY,
  Bild_ID   INTEGER NOT NULL REFERENCES Bild(ID),
  Gruppe_ID INTEGER NOT NULL REFERENCES Gruppe(ID)
);

-- A family's position in each of its ranges, and whether the automatic calculation offers it.
CREATE TABLE Familie_Produktpalette (
  ID                    INTEGER PRIMARY KEY,
  Familie_ID            INTEGER NOT NULL REFERENCES Familie(ID),
  Produktpalette_ID     INTEGER NOT NULL REFERENCES Produktpalette(ID),
  Sortorder             INTEGER NOT NULL,
  UseForAutoCalculation INTEGER NOT NULL,
  UNIQUE (Familie_ID, Produktpalette_ID)
);

CREATE TABLE DokumentNummer_Gruppe (
  ID                INTEGER PRIMARY KEY,
  Gruppe_ID         INTEGER NOT NULL REFERENCES Gruppe(ID),
  DokumentNummer_ID INTEGER NOT NULL REFERENCES DokumentNummer(ID)
);

CREATE TABLE DuebelKopfform (
  ID                       INTEGER PRIMARY KEY,
  StandardBezeichnung      TEXT NOT NULL,
  Bild                     BLOB,
  Bild2                    BLOB,
  IsUnterlegscheibeErlaubt INTEGER NOT NULL,
  WasherUsageType_ID       INTEGER NOT NULL REFERENCES WasherUsageType(ID),
  DuebelKopfformTyp_ID     INTEGER NOT NULL REFERENCES DuebelKopfformTyp(ID),
  IsStandard               INTEGER NOT NULL
);

CREATE TABLE DuebelKopfform_Produktpalette (
  ID                INTEGER PRIMARY KEY,
  DuebelKopfform_ID INTEGER NOT NULL REFERENCES DuebelKopfform(ID),
  Produktpalette_ID INTEGER NOT NULL REFERENCES Produktpalette(ID),
  SortOrder         INTEGER NOT NULL,
  UNIQUE (DuebelKopfform_ID, Produktpalette_ID)
);

CREATE TABLE DuebelKopfform_Bild (
  ID                INTEGER PRIMARY KEY,
  Bild_ID           INTEGER NOT NULL REFERENCES Bild(ID),
  DuebelKopfform_ID INTEGER NOT NULL REFERENCES DuebelKopfform(ID)
);

CREATE TABLE MoertelFamilie (
  ID           INTEGER PRIMARY KEY,
  Name         TEXT NOT NULL,
  Bild_ID      INTEGER REFERENCES Bild(ID),
  IsSupervisor INTEGER NOT NULL DEFAULT 0,
  DisplayName  TEXT,
  FireDBName   TEXT                 -- the name in the fire test data
);

CREATE TABLE MoertelFamilie_Bild (
  ID                INTEGER PRIMARY KEY,
  Bild_ID           INTEGER NOT NULL REFERENCES Bild(ID),
  MoertelFamilie_ID INTEGER NOT NULL REFERENCES MoertelFamilie(ID)
);

CREATE TABLE MoertelFamilie_Produktpalette (
  ID                    INTEGER PRIMARY KEY,
  MoertelFamilie_ID     INTEGER NOT NULL REFERENCES MoertelFamilie(ID),
  Produktpalette_ID     INTEGER NOT NULL REFERENCES Produktpalette(ID),
  SortOrder             INTEGER NOT NULL,
  UseForAutoCalculation INTEGER NOT NULL,
  UNIQUE (MoertelFamilie_ID, Produktpalette_ID)
);

CREATE TABLE SchraubenFamilie (
  ID                  INTEGER PRIMARY KEY,
  StandardBezeichnung TEXT NOT NULL,
  Bild                BLOB,
  Norm                TEXT
);

CREATE TABLE SchraubenFamilie_Bild (
  ID                  INTEGER PRIMARY KEY,
  Bild_ID             INTEGER NOT NULL REFERENCES Bild(ID),
  SchraubenFamilie_ID INTEGER NOT NULL REFERENCES SchraubenFamilie(ID)
);

INSERT INTO Familie VALUES (1, 'VBA', 0, 0, 3, 'VBA bolt anchor', 1);
INSERT INTO Familie VALUES (2, 'VSA', 0, 0, 3, 'VSA sleeve anchor', 4);
INSERT INTO Familie VALUES (3, 'VIM 500', 1, 0, 5, 'VIM 500 injection system', 5);
INSERT INTO Familie VALUES (4, 'VBA-US', 0, 0, 3, 'VBA-US wedge anchor', 9);
INSERT INTO Familie VALUES (5, 'VIM 500-US', 1, 0, 5, 'VIM 500-US adhesive anchor', 10);
INSERT INTO Familie VALUES (6, 'VIM 500 Rebar', 1, 0, NULL, 'VIM 500 post-installed rebar', 19);

-- Group 11 is reserved for supervisors.
INSERT INTO Gruppe VALUES (1, 'VBA gvz', 1, 1, 0, 'VBA zinc plated');
INSERT INTO Gruppe VALUES (2, 'VBA A4', 1, 2, 0, 'VBA stainless steel A4');
INSERT INTO Gruppe VALUES (3, 'VSA gvz', 2, 4, 0, 'VSA zinc plated');
INSERT INTO Gruppe VALUES (4, 'VIM 500 VAR', 3, 7, 0, 'VIM 500 with VAR threaded rod');
INSERT INTO Gruppe VALUES (5, 'VIM 500 VAR A4', 3, 8, 0, 'VIM 500 with VAR threaded rod A4');
INSERT INTO Gruppe VALUES (6, 'VBA-US CS', 4, 9, 0, 'VBA-US carbon steel, fractional');
INSERT INTO Gruppe VALUES (7, 'VBA-US M', 4, 9, 0, 'VBA-US carbon steel, metric');
INSERT INTO Gruppe VALUES (8, 'VIM 500-US rod', 5, 10, 0, 'VIM 500-US with threaded rod, fractional');
INSERT INTO Gruppe VALUES (9, 'VIM 500-US M rod', 5, 10, 0, 'VIM 500-US with threaded rod, metric');
INSERT INTO Gruppe VALUES (10, 'VIM 500 Rebar', 6, 19, 0, 'VIM 500 with rebar');
INSERT INTO Gruppe VALUES (11, 'VBA HCR', 1, 1, 1, 'VBA high corrosion resistant');

INSERT INTO Familie_Bild VALUES (1, 1, 1);
INSERT INTO Familie_Bild VALUES (2, 3, 1);
INSERT INTO Familie_Bild VALUES (3, 4, 2);
INSERT INTO Familie_Bild VALUES (4, 5, 3);
INSERT INTO Familie_Bild VALUES (5, 6, 3);
INSERT INTO Familie_Bild VALUES (6, 9, 4);
INSERT INTO Familie_Bild VALUES (7, 10, 5);
INSERT INTO Familie_Bild VALUES (8, 19, 6);

INSERT INTO Gruppe_Bild VALUES (1, 1, 1);
INSERT INTO Gruppe_Bild VALUES (2, 2, 2);
INSERT INTO Gruppe_Bild VALUES (3, 4, 3);
INSERT INTO Gruppe_Bild VALUES (4, 7, 4);
INSERT INTO Gruppe_Bild VALUES (5, 8, 5);
INSERT INTO Gruppe_Bild VALUES (6, 9, 6);
INSERT INTO Gruppe_Bild VALUES (7, 9, 7);
INSERT INTO Gruppe_Bild VALUES (8, 10, 8);
INSERT INTO Gruppe_Bild VALUES (9, 10, 9);
INSERT INTO Gruppe_Bild VALUES (10, 19, 10);
INSERT INTO Gruppe_Bild VALUES (11, 1, 11);

-- The injection system is offered for anchors and for rebar.
INSERT INTO Familie_Produktpalette VALUES (1, 1, 1, 10, 1);
INSERT INTO Familie_Produktpalette VALUES (2, 2, 1, 20, 0);
INSERT INTO Familie_Produktpalette VALUES (3, 3, 1, 30, 1);
INSERT INTO Familie_Produktpalette VALUES (4, 4, 2, 10, 1);
INSERT INTO Familie_Produktpalette VALUES (5, 5, 2, 20, 1);
INSERT INTO Familie_Produktpalette VALUES (6, 6, 3, 10, 1);
INSERT INTO Familie_Produktpalette VALUES (7, 3, 3, 20, 1);

INSERT INTO DokumentNummer_Gruppe VALUES (1, 1, 1);
INSERT INTO DokumentNummer_Gruppe VALUES (2, 1, 6);
INSERT INTO DokumentNummer_Gruppe VALUES (3, 2, 1);
INSERT INTO DokumentNummer_Gruppe VALUES (4, 3, 2);
INSERT INTO DokumentNummer_Gruppe VALUES (5, 4, 3);
INSERT INTO DokumentNummer_Gruppe VALUES (6, 4, 7);
INSERT INTO DokumentNummer_Gruppe VALUES (7, 5, 3);
INSERT INTO DokumentNummer_Gruppe VALUES (8, 6, 4);
INSERT INTO DokumentNummer_Gruppe VALUES (9, 7, 4);
INSERT INTO DokumentNummer_Gruppe VALUES (10, 8, 5);
INSERT INTO DokumentNummer_Gruppe VALUES (11, 9, 5);
INSERT INTO DokumentNummer_Gruppe VALUES (12, 10, 8);
INSERT INTO DokumentNummer_Gruppe VALUES (13, 10, 7);
INSERT INTO DokumentNummer_Gruppe VALUES (14, 11, 1);

INSERT INTO DuebelKopfform VALUES (1, 'Hexagon nut', NULL, NULL, 1, 3, 2, 1);
INSERT INTO DuebelKopfform VALUES (2, 'Countersunk head', NULL, NULL, 0, 1, 5, 0);
INSERT INTO DuebelKopfform VALUES (3, 'Cap nut', NULL, NULL, 1, 3, 11, 0);
INSERT INTO DuebelKopfform VALUES (4, 'Threaded stud', NULL, NULL, 1, 2, 8, 0);

INSERT INTO DuebelKopfform_Produktpalette VALUES (1, 1, 1, 10);
INSERT INTO DuebelKopfform_Produktpalette VALUES (2, 2, 1, 20);
INSERT INTO DuebelKopfform_Produktpalette VALUES (3, 3, 1, 30);
INSERT INTO DuebelKopfform_Produktpalette VALUES (4, 1, 2, 10);
INSERT INTO DuebelKopfform_Produktpalette VALUES (5, 4, 2, 20);

INSERT INTO DuebelKopfform_Bild VALUES (1, 11, 1);
INSERT INTO DuebelKopfform_Bild VALUES (2, 12, 2);
INSERT INTO DuebelKopfform_Bild VALUES (3, 13, 3);

INSERT INTO MoertelFamilie VALUES (1, 'VIM 500', 5, 0, 'VIM 500 epoxy mortar', 'VIM500');
INSERT INTO MoertelFamilie VALUES (2, 'VIM 500-US', 10, 0, 'VIM 500-US epoxy adhesive', 'VIM500US');

INSERT INTO MoertelFamilie_Bild VALUES (1, 5, 1);
INSERT INTO MoertelFamilie_Bild VALUES (2, 6, 1);
INSERT INTO MoertelFamilie_Bild VALUES (3, 10, 2);

INSERT INTO MoertelFamilie_Produktpalette VALUES (1, 1, 1, 10, 1);
INSERT INTO MoertelFamilie_Produktpalette VALUES (2, 1, 3, 10, 1);
INSERT INTO MoertelFamilie_Produktpalette VALUES (3, 2, 2, 10, 1);

INSERT INTO SchraubenFamilie VALUES (1, 'Hexagon head screw', NULL, 'ISO 4017');

INSERT INTO SchraubenFamilie_Bild VALUES (1, 20, 1);
