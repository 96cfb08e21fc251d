-- The anchors: one row of Duebel per product, size and base material, with its group, steel,
-- mortar family and the columns shared by every European anchor (lengths in mm, torques in Nm).
-- IDs as in the scheme at the top of anchor_links.sql. The European anchors come in pairs: the
-- row for cracked concrete (base material 1) and its uncracked twin 50 above (base material 2),
-- the same product in everything but the base material. The ACI 318 anchors have one row each;
-- their European columns are empty.
-- Visible is stored the other way round: 1 hides the anchor (the supervisor-only VBA HCR).
-- hnom is a number here; the program keeps it as the text of a formula in hef.
-- scale: Duebel, Duebel_Gruppe, Duebel_Montageart, Duebel_Feuerwiderstand, DuebelGuid

CREATE TABLE Duebel (
  ID                         INTEGER PRIMARY KEY,
  Name                       TEXT NOT NULL,
  IsSupervisorOnly           INTEGER NOT NULL,
  Visible                    INTEGER NOT NULL,     -- 1: hidden
  Material_ID                INTEGER NOT NULL REFERENCES Material(ID),
  Festigkeitsklasse_ID       INTEGER NOT NULL REFERENCES Festigkeitsklasse(ID),
  MoerteFamilie_ID           INTEGER REFERENCES MoertelFamilie(ID),
  IsWassergefuelltesBohrloch INTEGER NOT NULL,
  IsDemontierbar             INTEGER NOT NULL,
  Nutzungsdauer_ID           INTEGER REFERENCES Nutzungsdauer(ID),
  Reinigungstyp_ID           INTEGER REFERENCES Reinigungstyp(ID),
  BaseMaterial_ID            INTEGER REFERENCES BaseMaterial(ID),
  Durchmesser                TEXT,
  Kerndurchmesser            REAL,
  Tinst                      REAL,
  Bohrernenndurchmesser      REAL,
  Spannungsquerschnitt       REAL,
  hef                        REAL,
  df                         REAL,                 -- clearance hole, pre-positioned
  df_durchsteck              REAL,                 -- clearance hole, push-through
  df_vorsteck_min            REAL,
  df_durchsteck_min          REAL,
  IsMehrfachbefestigung      INTEGER,
  IsAbstandsMontage          INTEGER,
  IsKlemmung                 INTEGER,
  IsSeismic                  INTEGER,
  IsDynamic                  INTEGER,
  le                         REAL,
  Tmax                       REAL
);

-- The group (size series) of each anchor.
CREATE TABLE Duebel_Gruppe (
  ID        INTEGER PRIMARY KEY,
  Duebel_ID INTEGER NOT NULL REFERENCES Duebel(ID),
  Gruppe_ID INTEGER NOT NULL REFERENCES Gruppe(ID)
);

CREATE TABLE Duebel_Montageart (
  ID            INTEGER PRIMARY KEY,
  Duebel_ID     INTEGER NOT NULL REFERENCES Duebel(ID),
  Montageart_ID INTEGER NOT NULL REFERENCES Montageart(ID)
);

-- Fire resistance classes of the anchors with fire data (anchors_eu.sql).
CREATE TABLE Duebel_Feuerwiderstand (
  ID                 INTEGER PRIMARY KEY,
  Duebel_ID          INTEGER NOT NULL REFERENCES Duebel(ID),
  Feuerwiderstand_ID INTEGER NOT NULL REFERENCES Feuerwiderstand(ID)
);

-- The GUIDs under which old project files name the European anchors.
CREATE TABLE DuebelGuid (
  ID                INTEGER PRIMARY KEY,
  Duebel_ID         INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  "DuebelGuid-GUID" TEXT NOT NULL
);

-- European anchors: VBA, VBA A4, VBA HCR, VSA; VIM 500 with VAR and VAR A4 rods.
INSERT INTO Duebel VALUES (101, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M8', 6.47, 20.0, 8.0, 36.6, 46.0, 9.0, 9.0, NULL, NULL, 0, 1, 1, 1, 0, 46.0, 80.0);
INSERT INTO Duebel VALUES (102, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M10', 8.16, 45.0, 10.0, 58.0, 60.0, 12.0, 12.0, NULL, NULL, 0, 1, 1, 1, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (103, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 1, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (104, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M16', 13.55, 110.0, 16.0, 157.0, 85.0, 18.0, 18.0, NULL, NULL, 0, 1, 1, 1, 0, 85.0, 80.0);
INSERT INTO Duebel VALUES (105, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M20', 16.93, 200.0, 20.0, 245.0, 100.0, 22.0, 22.0, NULL, NULL, 0, 1, 1, 1, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (106, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 1, 'M12', 9.85, 60.0, 12.0, 84.3, 50.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 1, 0, 50.0, 80.0);
INSERT INTO Duebel VALUES (111, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 1, 'M8', 6.47, 20.0, 8.0, 36.6, 46.0, 9.0, 9.0, NULL, NULL, 0, 1, 1, 1, 0, 46.0, 80.0);
INSERT INTO Duebel VALUES (112, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 1, 'M10', 8.16, 45.0, 10.0, 58.0, 60.0, 12.0, 12.0, NULL, NULL, 0, 1, 1, 1, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (113, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 1, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 1, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (114, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 1, 'M16', 13.55, 110.0, 16.0, 157.0, 85.0, 18.0, 18.0, NULL, NULL, 0, 1, 1, 1, 0, 85.0, 80.0);
INSERT INTO Duebel VALUES (115, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 1, 'M20', 16.93, 200.0, 20.0, 245.0, 100.0, 22.0, 22.0, NULL, NULL, 0, 1, 1, 1, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (121, 'VBA HCR', 1, 1, 5, 6, NULL, 0, 0, 1, 1, 1, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (151, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M8', 6.47, 20.0, 8.0, 36.6, 46.0, 9.0, 9.0, NULL, NULL, 0, 1, 1, 0, 0, 46.0, 80.0);
INSERT INTO Duebel VALUES (152, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M10', 8.16, 45.0, 10.0, 58.0, 60.0, 12.0, 12.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (153, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (154, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M16', 13.55, 110.0, 16.0, 157.0, 85.0, 18.0, 18.0, NULL, NULL, 0, 1, 1, 0, 0, 85.0, 80.0);
INSERT INTO Duebel VALUES (155, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M20', 16.93, 200.0, 20.0, 245.0, 100.0, 22.0, 22.0, NULL, NULL, 0, 1, 1, 0, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (156, 'VBA', 0, 0, 3, 3, NULL, 0, 0, 1, 1, 2, 'M12', 9.85, 60.0, 12.0, 84.3, 50.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 50.0, 80.0);
INSERT INTO Duebel VALUES (161, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 2, 'M8', 6.47, 20.0, 8.0, 36.6, 46.0, 9.0, 9.0, NULL, NULL, 0, 1, 1, 0, 0, 46.0, 80.0);
INSERT INTO Duebel VALUES (162, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 2, 'M10', 8.16, 45.0, 10.0, 58.0, 60.0, 12.0, 12.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (163, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 2, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (164, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 2, 'M16', 13.55, 110.0, 16.0, 157.0, 85.0, 18.0, 18.0, NULL, NULL, 0, 1, 1, 0, 0, 85.0, 80.0);
INSERT INTO Duebel VALUES (165, 'VBA A4', 0, 0, 4, 5, NULL, 0, 0, 1, 1, 2, 'M20', 16.93, 200.0, 20.0, 245.0, 100.0, 22.0, 22.0, NULL, NULL, 0, 1, 1, 0, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (171, 'VBA HCR', 1, 1, 5, 6, NULL, 0, 0, 1, 1, 2, 'M12', 9.85, 60.0, 12.0, 84.3, 71.0, 14.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 71.0, 80.0);
INSERT INTO Duebel VALUES (201, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 1, 'M8', 6.47, 25.0, 12.0, 36.6, 50.0, 14.0, 14.0, NULL, NULL, 1, 0, 1, 0, 0, 50.0, 80.0);
INSERT INTO Duebel VALUES (202, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 1, 'M10', 8.16, 50.0, 15.0, 58.0, 60.0, 17.0, 17.0, NULL, NULL, 1, 0, 1, 0, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (203, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 1, 'M12', 9.85, 80.0, 18.0, 84.3, 80.0, 20.0, 20.0, NULL, NULL, 1, 0, 1, 0, 0, 80.0, 80.0);
INSERT INTO Duebel VALUES (204, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 1, 'M16', 13.55, 150.0, 24.0, 157.0, 100.0, 26.0, 26.0, NULL, NULL, 1, 0, 1, 0, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (251, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 2, 'M8', 6.47, 25.0, 12.0, 36.6, 50.0, 14.0, 14.0, NULL, NULL, 1, 0, 1, 0, 0, 50.0, 80.0);
INSERT INTO Duebel VALUES (252, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 2, 'M10', 8.16, 50.0, 15.0, 58.0, 60.0, 17.0, 17.0, NULL, NULL, 1, 0, 1, 0, 0, 60.0, 80.0);
INSERT INTO Duebel VALUES (253, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 2, 'M12', 9.85, 80.0, 18.0, 84.3, 80.0, 20.0, 20.0, NULL, NULL, 1, 0, 1, 0, 0, 80.0, 80.0);
INSERT INTO Duebel VALUES (254, 'VSA', 0, 0, 3, 3, NULL, 0, 1, 1, 1, 2, 'M16', 13.55, 150.0, 24.0, 157.0, 100.0, 26.0, 26.0, NULL, NULL, 1, 0, 1, 0, 0, 100.0, 80.0);
INSERT INTO Duebel VALUES (301, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M8', 6.47, 10.0, 10.0, 36.6, 60.0, 9.0, 12.0, NULL, NULL, 0, 1, 1, 1, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (302, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M10', 8.16, 20.0, 12.0, 58.0, 60.0, 12.0, 14.0, NULL, NULL, 0, 1, 1, 1, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (303, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M12', 9.85, 40.0, 14.0, 84.3, 70.0, 14.0, 16.0, NULL, NULL, 0, 1, 1, 1, 0, 70.0, 120.0);
INSERT INTO Duebel VALUES (304, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M16', 13.55, 80.0, 18.0, 157.0, 80.0, 18.0, 20.0, NULL, NULL, 0, 1, 1, 1, 0, 80.0, 120.0);
INSERT INTO Duebel VALUES (305, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M20', 16.93, 120.0, 24.0, 245.0, 90.0, 22.0, 26.0, NULL, NULL, 0, 1, 1, 1, 0, 90.0, 120.0);
INSERT INTO Duebel VALUES (306, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 1, 'M24', 20.32, 160.0, 28.0, 353.0, 96.0, 26.0, 30.0, NULL, NULL, 0, 1, 1, 1, 0, 96.0, 120.0);
INSERT INTO Duebel VALUES (311, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M8', 6.47, 10.0, 10.0, 36.6, 60.0, 9.0, 12.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (312, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M10', 8.16, 20.0, 12.0, 58.0, 60.0, 12.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (313, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M12', 9.85, 40.0, 14.0, 84.3, 70.0, 14.0, 16.0, NULL, NULL, 0, 1, 1, 0, 0, 70.0, 120.0);
INSERT INTO Duebel VALUES (314, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M16', 13.55, 80.0, 18.0, 157.0, 80.0, 18.0, 20.0, NULL, NULL, 0, 1, 1, 0, 0, 80.0, 120.0);
INSERT INTO Duebel VALUES (315, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M20', 16.93, 120.0, 24.0, 245.0, 90.0, 22.0, 26.0, NULL, NULL, 0, 1, 1, 0, 0, 90.0, 120.0);
INSERT INTO Duebel VALUES (316, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 1, 'M24', 20.32, 160.0, 28.0, 353.0, 96.0, 26.0, 30.0, NULL, NULL, 0, 1, 1, 0, 0, 96.0, 120.0);
INSERT INTO Duebel VALUES (351, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M8', 6.47, 10.0, 10.0, 36.6, 60.0, 9.0, 12.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (352, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M10', 8.16, 20.0, 12.0, 58.0, 60.0, 12.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (353, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M12', 9.85, 40.0, 14.0, 84.3, 70.0, 14.0, 16.0, NULL, NULL, 0, 1, 1, 0, 0, 70.0, 120.0);
INSERT INTO Duebel VALUES (354, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M16', 13.55, 80.0, 18.0, 157.0, 80.0, 18.0, 20.0, NULL, NULL, 0, 1, 1, 0, 0, 80.0, 120.0);
INSERT INTO Duebel VALUES (355, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M20', 16.93, 120.0, 24.0, 245.0, 90.0, 22.0, 26.0, NULL, NULL, 0, 1, 1, 0, 0, 90.0, 120.0);
INSERT INTO Duebel VALUES (356, 'VAR', 0, 0, 3, 2, 1, 1, 0, 3, 1, 2, 'M24', 20.32, 160.0, 28.0, 353.0, 96.0, 26.0, 30.0, NULL, NULL, 0, 1, 1, 0, 0, 96.0, 120.0);
INSERT INTO Duebel VALUES (361, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M8', 6.47, 10.0, 10.0, 36.6, 60.0, 9.0, 12.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (362, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M10', 8.16, 20.0, 12.0, 58.0, 60.0, 12.0, 14.0, NULL, NULL, 0, 1, 1, 0, 0, 60.0, 120.0);
INSERT INTO Duebel VALUES (363, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M12', 9.85, 40.0, 14.0, 84.3, 70.0, 14.0, 16.0, NULL, NULL, 0, 1, 1, 0, 0, 70.0, 120.0);
INSERT INTO Duebel VALUES (364, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M16', 13.55, 80.0, 18.0, 157.0, 80.0, 18.0, 20.0, NULL, NULL, 0, 1, 1, 0, 0, 80.0, 120.0);
INSERT INTO Duebel VALUES (365, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M20', 16.93, 120.0, 24.0, 245.0, 90.0, 22.0, 26.0, NULL, NULL, 0, 1, 1, 0, 0, 90.0, 120.0);
INSERT INTO Duebel VALUES (366, 'VAR A4', 0, 0, 4, 5, 1, 0, 0, 1, 2, 2, 'M24', 20.32, 160.0, 28.0, 353.0, 96.0, 26.0, 30.0, NULL, NULL, 0, 1, 1, 0, 0, 96.0, 120.0);

-- ACI 318 anchors: VBA-US wedge anchors, VIM 500-US with threaded rods.
INSERT INTO Duebel VALUES (401, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (402, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (403, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (404, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (411, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (412, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (413, 'VBA-US', 0, 0, 1, 1, NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (501, 'VAR-US', 0, 0, 6, 9, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (502, 'VAR-US', 0, 0, 6, 9, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (503, 'VAR-US', 0, 0, 6, 9, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (504, 'VAR-US', 0, 0, 6, 9, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (511, 'VAR-US', 0, 0, 3, 2, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (512, 'VAR-US', 0, 0, 3, 2, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Duebel VALUES (513, 'VAR-US', 0, 0, 3, 2, 2, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO Duebel_Gruppe VALUES (1, 101, 1);
INSERT INTO Duebel_Gruppe VALUES (2, 102, 1);
INSERT INTO Duebel_Gruppe VALUES (3, 103, 1);
INSERT INTO Duebel_Gruppe VALUES (4, 104, 1);
INSERT INTO Duebel_Gruppe VALUES (5, 105, 1);
INSERT INTO Duebel_Gruppe VALUES (6, 106, 1);
INSERT INTO Duebel_Gruppe VALUES (7, 111, 2);
INSERT INTO Duebel_Gruppe VALUES (8, 112, 2);
INSERT INTO Duebel_Gruppe VALUES (9, 113, 2);
INSERT INTO Duebel_Gruppe VALUES (10, 114, 2);
INSERT INTO Duebel_Gruppe VALUES (11, 115, 2);
INSERT INTO Duebel_Gruppe VALUES (12, 121, 11);
INSERT INTO Duebel_Gruppe VALUES (13, 151, 1);
INSERT INTO Duebel_Gruppe VALUES (14, 152, 1);
INSERT INTO Duebel_Gruppe VALUES (15, 153, 1);
INSERT INTO Duebel_Gruppe VALUES (16, 154, 1);
INSERT INTO Duebel_Gruppe VALUES (17, 155, 1);
INSERT INTO Duebel_Gruppe VALUES (18, 156, 1);
INSERT INTO Duebel_Gruppe VALUES (19, 161, 2);
INSERT INTO Duebel_Gruppe VALUES (20, 162, 2);
INSERT INTO Duebel_Gruppe VALUES (21, 163, 2);
INSERT INTO Duebel_Gruppe VALUES (22, 164, 2);
INSERT INTO Duebel_Gruppe VALUES (23, 165, 2);
INSERT INTO Duebel_Gruppe VALUES (24, 171, 11);
INSERT INTO Duebel_Gruppe VALUES (25, 201, 3);
INSERT INTO Duebel_Gruppe VALUES (26, 202, 3);
INSERT INTO Duebel_Gruppe VALUES (27, 203, 3);
INSERT INTO Duebel_Gruppe VALUES (28, 204, 3);
INSERT INTO Duebel_Gruppe VALUES (29, 251, 3);
INSERT INTO Duebel_Gruppe VALUES (30, 252, 3);
INSERT INTO Duebel_Gruppe VALUES (31, 253, 3);
INSERT INTO Duebel_Gruppe VALUES (32, 254, 3);
INSERT INTO Duebel_Gruppe VALUES (33, 301, 4);
INSERT INTO Duebel_Gruppe VALUES (34, 302, 4);
INSERT INTO Duebel_Gruppe VALUES (35, 303, 4);
INSERT INTO Duebel_Gruppe VALUES (36, 304, 4);
INSERT INTO Duebel_Gruppe VALUES (37, 305, 4);
INSERT INTO Duebel_Gruppe VALUES (38, 306, 4);
INSERT INTO Duebel_Gruppe VALUES (39, 311, 5);
INSERT INTO Duebel_Gruppe VALUES (40, 312, 5);
INSERT INTO Duebel_Gruppe VALUES (41, 313, 5);
INSERT INTO Duebel_Gruppe VALUES (42, 314, 5);
INSERT INTO Duebel_Gruppe VALUES (43, 315, 5);
INSERT INTO Duebel_Gruppe VALUES (44, 316, 5);
INSERT INTO Duebel_Gruppe VALUES (45, 351, 4);
INSERT INTO Duebel_Gruppe VALUES (46, 352, 4);
INSERT INTO Duebel_Gruppe VALUES (47, 353, 4);
INSERT INTO Duebel_Gruppe VALUES (48, 354, 4);
INSERT INTO Duebel_Gruppe VALUES (49, 355, 4);
INSERT INTO Duebel_Gruppe VALUES (50, 356, 4);
INSERT INTO Duebel_Gruppe VALUES (51, 361, 5);
INSERT INTO Duebel_Gruppe VALUES (52, 362, 5);
INSERT INTO Duebel_Gruppe VALUES (53, 363, 5);
INSERT INTO Duebel_Gruppe VALUES (54, 364, 5);
INSERT INTO Duebel_Gruppe VALUES (55, 365, 5);
INSERT INTO Duebel_Gruppe VALUES (56, 366, 5);
INSERT INTO Duebel_Gruppe VALUES (57, 401, 6);
INSERT INTO Duebel_Gruppe VALUES (58, 402, 6);
INSERT INTO Duebel_Gruppe VALUES (59, 403, 6);
INSERT INTO Duebel_Gruppe VALUES (60, 404, 6);
INSERT INTO Duebel_Gruppe VALUES (61, 411, 7);
INSERT INTO Duebel_Gruppe VALUES (62, 412, 7);
INSERT INTO Duebel_Gruppe VALUES (63, 413, 7);
INSERT INTO Duebel_Gruppe VALUES (64, 501, 8);
INSERT INTO Duebel_Gruppe VALUES (65, 502, 8);
INSERT INTO Duebel_Gruppe VALUES (66, 503, 8);
INSERT INTO Duebel_Gruppe VALUES (67, 504, 8);
INSERT INTO Duebel_Gruppe VALUES (68, 511, 9);
INSERT INTO Duebel_Gruppe VALUES (69, 512, 9);
INSERT INTO Duebel_Gruppe VALUES (70, 513, 9);

-- Push-through (1) and pre-positioned (2) installation.
INSERT INTO Duebel_Montageart VALUES (1, 101, 1);
INSERT INTO Duebel_Montageart VALUES (2, 101, 2);
INSERT INTO Duebel_Montageart VALUES (3, 102, 1);
INSERT INTO Duebel_Montageart VALUES (4, 102, 2);
INSERT INTO Duebel_Montageart VALUES (5, 103, 1);
INSERT INTO Duebel_Montageart VALUES (6, 103, 2);
INSERT INTO Duebel_Montageart VALUES (7, 104, 1);
INSERT INTO Duebel_Montageart VALUES (8, 104, 2);
INSERT INTO Duebel_Montageart VALUES (9, 105, 1);
INSERT INTO Duebel_Montageart VALUES (10, 105, 2);
INSERT INTO Duebel_Montageart VALUES (11, 106, 1);
INSERT INTO Duebel_Montageart VALUES (12, 106, 2);
INSERT INTO Duebel_Montageart VALUES (13, 111, 1);
INSERT INTO Duebel_Montageart VALUES (14, 111, 2);
INSERT INTO Duebel_Montageart VALUES (15, 112, 1);
INSERT INTO Duebel_Montageart VALUES (16, 112, 2);
INSERT INTO Duebel_Montageart VALUES (17, 113, 1);
INSERT INTO Duebel_Montageart VALUES (18, 113, 2);
INSERT INTO Duebel_Montageart VALUES (19, 114, 1);
INSERT INTO Duebel_Montageart VALUES (20, 114, 2);
INSERT INTO Duebel_Montageart VALUES (21, 115, 1);
INSERT INTO Duebel_Montageart VALUES (22, 115, 2);
INSERT INTO Duebel_Montageart VALUES (23, 121, 1);
INSERT INTO Duebel_Montageart VALUES (24, 121, 2);
INSERT INTO Duebel_Montageart VALUES (25, 151, 1);
INSERT INTO Duebel_Montageart VALUES (26, 151, 2);
INSERT INTO Duebel_Montageart VALUES (27, 152, 1);
INSERT INTO Duebel_Montageart VALUES (28, 152, 2);
INSERT INTO Duebel_Montageart VALUES (29, 153, 1);
INSERT INTO Duebel_Montageart VALUES (30, 153, 2);
INSERT INTO Duebel_Montageart VALUES (31, 154, 1);
INSERT INTO Duebel_Montageart VALUES (32, 154, 2);
INSERT INTO Duebel_Montageart VALUES (33, 155, 1);
INSERT INTO Duebel_Montageart VALUES (34, 155, 2);
INSERT INTO Duebel_Montageart VALUES (35, 156, 1);
INSERT INTO Duebel_Montageart VALUES (36, 156, 2);
INSERT INTO Duebel_Montageart VALUES (37, 161, 1);
INSERT INTO Duebel_Montageart VALUES (38, 161, 2);
INSERT INTO Duebel_Montageart VALUES (39, 162, 1);
INSERT INTO Duebel_Montageart VALUES (40, 162, 2);
INSERT INTO Duebel_Montageart VALUES (41, 163, 1);
INSERT INTO Duebel_Montageart VALUES (42, 163, 2);
INSERT INTO Duebel_Montageart VALUES (43, 164, 1);
INSERT INTO Duebel_Montageart VALUES (44, 164, 2);
INSERT INTO Duebel_Montageart VALUES (45, 165, 1);
INSERT INTO Duebel_Montageart VALUES (46, 165, 2);
INSERT INTO Duebel_Montageart VALUES (47, 171, 1);
INSERT INTO Duebel_Montageart VALUES (48, 171, 2);
INSERT INTO Duebel_Montageart VALUES (49, 201, 1);
INSERT INTO Duebel_Montageart VALUES (50, 202, 1);
INSERT INTO Duebel_Montageart VALUES (51, 203, 1);
INSERT INTO Duebel_Montageart VALUES (52, 204, 1);
INSERT INTO Duebel_Montageart VALUES (53, 251, 1);
INSERT INTO Duebel_Montageart VALUES (54, 252, 1);
INSERT INTO Duebel_Montageart VALUES (55, 253, 1);
INSERT INTO Duebel_Montageart VALUES (56, 254, 1);
INSERT INTO Duebel_Montageart VALUES (57, 301, 1);
INSERT INTO Duebel_Montageart VALUES (58, 301, 2);
INSERT INTO Duebel_Montageart VALUES (59, 302, 1);
INSERT INTO Duebel_Montageart VALUES (60, 302, 2);
INSERT INTO Duebel_Montageart VALUES (61, 303, 1);
INSERT INTO Duebel_Montageart VALUES (62, 303, 2);
INSERT INTO Duebel_Montageart VALUES (63, 304, 1);
INSERT INTO Duebel_Montageart VALUES (64, 304, 2);
INSERT INTO Duebel_Montageart VALUES (65, 305, 1);
INSERT INTO Duebel_Montageart VALUES (66, 305, 2);
INSERT INTO Duebel_Montageart VALUES (67, 306, 1);
INSERT INTO Duebel_Montageart VALUES (68, 306, 2);
INSERT INTO Duebel_Montageart VALUES (69, 311, 1);
INSERT INTO Duebel_Montageart VALUES (70, 311, 2);
INSERT INTO Duebel_Montageart VALUES (71, 312, 1);
INSERT INTO Duebel_Montageart VALUES (72, 312, 2);
INSERT INTO Duebel_Montageart VALUES (73, 313, 1);
INSERT INTO Duebel_Montageart VALUES (74, 313, 2);
INSERT INTO Duebel_Montageart VALUES (75, 314, 1);
INSERT INTO Duebel_Montageart VALUES (76, 314, 2);
INSERT INTO Duebel_Montageart VALUES (77, 315, 1);
INSERT INTO Duebel_Montageart VALUES (78, 315, 2);
INSERT INTO Duebel_Montageart VALUES (79, 316, 1);
INSERT INTO Duebel_Montageart VALUES (80, 316, 2);
INSERT INTO Duebel_Montageart VALUES (81, 351, 1);
INSERT INTO Duebel_Montageart VALUES (82, 351, 2);
INSERT INTO Duebel_Montageart VALUES (83, 352, 1);
INSERT INTO Duebel_Montageart VALUES (84, 352, 2);
INSERT INTO Duebel_Montageart VALUES (85, 353, 1);
INSERT INTO Duebel_Montageart VALUES (86, 353, 2);
INSERT INTO Duebel_Montageart VALUES (87, 354, 1);
INSERT INTO Duebel_Montageart VALUES (88, 354, 2);
INSERT INTO Duebel_Montageart VALUES (89, 355, 1);
INSERT INTO Duebel_Montageart VALUES (90, 355, 2);
INSERT INTO Duebel_Montageart VALUES (91, 356, 1);
INSERT INTO Duebel_Montageart VALUES (92, 356, 2);
INSERT INTO Duebel_Montageart VALUES (93, 361, 1);
INSERT INTO Duebel_Montageart VALUES (94, 361, 2);
INSERT INTO Duebel_Montageart VALUES (95, 362, 1);
INSERT INTO Duebel_Montageart VALUES (96, 362, 2);
INSERT INTO Duebel_Montageart VALUES (97, 363, 1);
INSERT INTO Duebel_Montageart VALUES (98, 363, 2);
INSERT INTO Duebel_Montageart VALUES (99, 364, 1);
INSERT INTO Duebel_Montageart VALUES (100, 364, 2);
INSERT INTO Duebel_Montageart VALUES (101, 365, 1);
INSERT INTO Duebel_Montageart VALUES (102, 365, 2);
INSERT INTO Duebel_Montageart VALUES (103, 366, 1);
INSERT INTO Duebel_Montageart VALUES (104, 366, 2);
INSERT INTO Duebel_Montageart VALUES (105, 401, 1);
INSERT INTO Duebel_Montageart VALUES (106, 402, 1);
INSERT INTO Duebel_Montageart VALUES (107, 403, 1);
INSERT INTO Duebel_Montageart VALUES (108, 404, 1);
INSERT INTO Duebel_Montageart VALUES (109, 411, 1);
INSERT INTO Duebel_Montageart VALUES (110, 412, 1);
INSERT INTO Duebel_Montageart VALUES (111, 413, 1);
INSERT INTO Duebel_Montageart VALUES (112, 501, 2);
INSERT INTO Duebel_Montageart VALUES (113, 502, 2);
INSERT INTO Duebel_Montageart VALUES (114, 503, 2);
INSERT INTO Duebel_Montageart VALUES (115, 504, 2);
INSERT INTO Duebel_Montageart VALUES (116, 511, 2);
INSERT INTO Duebel_Montageart VALUES (117, 512, 2);
INSERT INTO Duebel_Montageart VALUES (118, 513, 2);

-- R 30 to R 120 for the zinc-plated VBA and VAR anchors.
INSERT INTO Duebel_Feuerwiderstand VALUES (1, 101, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (2, 101, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (3, 101, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (4, 101, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (5, 102, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (6, 102, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (7, 102, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (8, 102, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (9, 103, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (10, 103, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (11, 103, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (12, 103, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (13, 104, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (14, 104, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (15, 104, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (16, 104, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (17, 105, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (18, 105, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (19, 105, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (20, 105, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (21, 106, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (22, 106, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (23, 106, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (24, 106, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (25, 151, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (26, 151, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (27, 151, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (28, 151, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (29, 152, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (30, 152, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (31, 152, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (32, 152, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (33, 153, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (34, 153, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (35, 153, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (36, 153, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (37, 154, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (38, 154, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (39, 154, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (40, 154, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (41, 155, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (42, 155, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (43, 155, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (44, 155, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (45, 156, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (46, 156, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (47, 156, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (48, 156, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (49, 301, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (50, 301, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (51, 301, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (52, 301, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (53, 302, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (54, 302, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (55, 302, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (56, 302, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (57, 303, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (58, 303, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (59, 303, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (60, 303, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (61, 304, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (62, 304, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (63, 304, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (64, 304, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (65, 305, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (66, 305, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (67, 305, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (68, 305, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (69, 306, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (70, 306, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (71, 306, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (72, 306, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (73, 351, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (74, 351, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (75, 351, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (76, 351, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (77, 352, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (78, 352, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (79, 352, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (80, 352, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (81, 353, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (82, 353, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (83, 353, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (84, 353, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (85, 354, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (86, 354, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (87, 354, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (88, 354, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (89, 355, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (90, 355, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (91, 355, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (92, 355, 5);
INSERT INTO Duebel_Feuerwiderstand VALUES (93, 356, 2);
INSERT INTO Duebel_Feuerwiderstand VALUES (94, 356, 3);
INSERT INTO Duebel_Feuerwiderstand VALUES (95, 356, 4);
INSERT INTO Duebel_Feuerwiderstand VALUES (96, 356, 5);

INSERT INTO DuebelGuid VALUES (1, 101, '{5E1C0A65-0065-42C3-9521-1F4A00018175}');
INSERT INTO DuebelGuid VALUES (2, 102, '{5E1C0A66-0066-42CA-952E-1F4A00018546}');
INSERT INTO DuebelGuid VALUES (3, 103, '{5E1C0A67-0067-42D1-953B-1F4A00018917}');
INSERT INTO DuebelGuid VALUES (4, 104, '{5E1C0A68-0068-42D8-9548-1F4A00018CE8}');
INSERT INTO DuebelGuid VALUES (5, 105, '{5E1C0A69-0069-42DF-9555-1F4A000190B9}');
INSERT INTO DuebelGuid VALUES (6, 106, '{5E1C0A6A-006A-42E6-9562-1F4A0001948A}');
INSERT INTO DuebelGuid VALUES (7, 111, '{5E1C0A6F-006F-4309-95A3-1F4A0001A79F}');
INSERT INTO DuebelGuid VALUES (8, 112, '{5E1C0A70-0070-4310-95B0-1F4A0001AB70}');
INSERT INTO DuebelGuid VALUES (9, 113, '{5E1C0A71-0071-4317-95BD-1F4A0001AF41}');
INSERT INTO DuebelGuid VALUES (10, 114, '{5E1C0A72-0072-431E-95CA-1F4A0001B312}');
INSERT INTO DuebelGuid VALUES (11, 115, '{5E1C0A73-0073-4325-95D7-1F4A0001B6E3}');
INSERT INTO DuebelGuid VALUES (12, 121, '{5E1C0A79-0079-434F-9625-1F4A0001CDC9}');
INSERT INTO DuebelGuid VALUES (13, 151, '{5E1C0A97-0097-4421-97AB-1F4A00024047}');
INSERT INTO DuebelGuid VALUES (14, 152, '{5E1C0A98-0098-4428-97B8-1F4A00024418}');
INSERT INTO DuebelGuid VALUES (15, 153, '{5E1C0A99-0099-442F-97C5-1F4A000247E9}');
INSERT INTO DuebelGuid VALUES (16, 154, '{5E1C0A9A-009A-4436-97D2-1F4A00024BBA}');
INSERT INTO DuebelGuid VALUES (17, 155, '{5E1C0A9B-009B-443D-97DF-1F4A00024F8B}');
INSERT INTO DuebelGuid VALUES (18, 156, '{5E1C0A9C-009C-4444-97EC-1F4A0002535C}');
INSERT INTO DuebelGuid VALUES (19, 161, '{5E1C0AA1-00A1-4467-982D-1F4A00026671}');
INSERT INTO DuebelGuid VALUES (20, 162, '{5E1C0AA2-00A2-446E-983A-1F4A00026A42}');
INSERT INTO DuebelGuid VALUES (21, 163, '{5E1C0AA3-00A3-4475-9847-1F4A00026E13}');
INSERT INTO DuebelGuid VALUES (22, 164, '{5E1C0AA4-00A4-447C-9854-1F4A000271E4}');
INSERT INTO DuebelGuid VALUES (23, 165, '{5E1C0AA5-00A5-4483-9861-1F4A000275B5}');
INSERT INTO DuebelGuid VALUES (24, 171, '{5E1C0AAB-00AB-44AD-98AF-1F4A00028C9B}');
INSERT INTO DuebelGuid VALUES (25, 201, '{5E1C0AC9-00C9-457F-9A35-1F4A0002FF19}');
INSERT INTO DuebelGuid VALUES (26, 202, '{5E1C0ACA-00CA-4586-9A42-1F4A000302EA}');
INSERT INTO DuebelGuid VALUES (27, 203, '{5E1C0ACB-00CB-458D-9A4F-1F4A000306BB}');
INSERT INTO DuebelGuid VALUES (28, 204, '{5E1C0ACC-00CC-4594-9A5C-1F4A00030A8C}');
INSERT INTO DuebelGuid VALUES (29, 251, '{5E1C0AFB-00FB-46DD-9CBF-1F4A0003BDEB}');
INSERT INTO DuebelGuid VALUES (30, 252, '{5E1C0AFC-00FC-46E4-9CCC-1F4A0003C1BC}');
INSERT INTO DuebelGuid VALUES (31, 253, '{5E1C0AFD-00FD-46EB-9CD9-1F4A0003C58D}');
INSERT INTO DuebelGuid VALUES (32, 254, '{5E1C0AFE-00FE-46F2-9CE6-1F4A0003C95E}');
INSERT INTO DuebelGuid VALUES (33, 301, '{5E1C0B2D-012D-483B-9F49-1F4A00047CBD}');
INSERT INTO DuebelGuid VALUES (34, 302, '{5E1C0B2E-012E-4842-9F56-1F4A0004808E}');
INSERT INTO DuebelGuid VALUES (35, 303, '{5E1C0B2F-012F-4849-9F63-1F4A0004845F}');
INSERT INTO DuebelGuid VALUES (36, 304, '{5E1C0B30-0130-4850-9F70-1F4A00048830}');
INSERT INTO DuebelGuid VALUES (37, 305, '{5E1C0B31-0131-4857-9F7D-1F4A00048C01}');
INSERT INTO DuebelGuid VALUES (38, 306, '{5E1C0B32-0132-485E-9F8A-1F4A00048FD2}');
INSERT INTO DuebelGuid VALUES (39, 311, '{5E1C0B37-0137-4881-9FCB-1F4A0004A2E7}');
INSERT INTO DuebelGuid VALUES (40, 312, '{5E1C0B38-0138-4888-9FD8-1F4A0004A6B8}');
INSERT INTO DuebelGuid VALUES (41, 313, '{5E1C0B39-0139-488F-9FE5-1F4A0004AA89}');
INSERT INTO DuebelGuid VALUES (42, 314, '{5E1C0B3A-013A-4896-9FF2-1F4A0004AE5A}');
INSERT INTO DuebelGuid VALUES (43, 315, '{5E1C0B3B-013B-489D-9FFF-1F4A0004B22B}');
INSERT INTO DuebelGuid VALUES (44, 316, '{5E1C0B3C-013C-48A4-900C-1F4A0004B5FC}');
INSERT INTO DuebelGuid VALUES (45, 351, '{5E1C0B5F-015F-4999-91D3-1F4A00053B8F}');
INSERT INTO DuebelGuid VALUES (46, 352, '{5E1C0B60-0160-49A0-91E0-1F4A00053F60}');
INSERT INTO DuebelGuid VALUES (47, 353, '{5E1C0B61-0161-49A7-91ED-1F4A00054331}');
INSERT INTO DuebelGuid VALUES (48, 354, '{5E1C0B62-0162-49AE-91FA-1F4A00054702}');
INSERT INTO DuebelGuid VALUES (49, 355, '{5E1C0B63-0163-49B5-9207-1F4A00054AD3}');
INSERT INTO DuebelGuid VALUES (50, 356, '{5E1C0B64-0164-49BC-9214-1F4A00054EA4}');
INSERT INTO DuebelGuid VALUES (51, 361, '{5E1C0B69-0169-49DF-9255-1F4A000561B9}');
INSERT INTO DuebelGuid VALUES (52, 362, '{5E1C0B6A-016A-49E6-9262-1F4A0005658A}');
INSERT INTO DuebelGuid VALUES (53, 363, '{5E1C0B6B-016B-49ED-926F-1F4A0005695B}');
INSERT INTO DuebelGuid VALUES (54, 364, '{5E1C0B6C-016C-49F4-927C-1F4A00056D2C}');
INSERT INTO DuebelGuid VALUES (55, 365, '{5E1C0B6D-016D-49FB-9289-1F4A000570FD}');
INSERT INTO DuebelGuid VALUES (56, 366, '{5E1C0B6E-016E-4A02-9296-1F4A000574CE}');
