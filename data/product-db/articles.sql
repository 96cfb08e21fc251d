-- Orderable articles: the general rows (Artikel) with their product ranges, extended by anchor,
-- accessory, mortar and screw articles. Lengths in mm, weights in kg. ArtikelTyp_ID holds the
-- ordinal of TArtikelType (0 anchor, 1 accessory, 2 screw, 3 mortar article).
-- An anchor article's own ID (DuebelArtikelID) is its article ID plus 500; an accessory's own ID
-- equals its article ID; the link tables of accessories name them by article ID.
-- scale: Artikel, Artikel_Produktpalette, DuebelArtikel, ZubehoerArtikel, MoertelArtikel, SchraubenArtikel
-- scale: AnschlussgewindeDurchmesser, Artikel_Montageart, ZubehoerArtikel_Bild, ZubehoerArtikel_ZubehoerArtikel
-- scale: DuebelArtikel_ZubehoerArtikel, Artikel_Moertelfamilie, Artikel_Familie

CREATE TABLE Artikel (
  ArtikelID     INTEGER PRIMARY KEY,
  ArtikelTyp_ID INTEGER NOT NULL,
  Artikelnummer TEXT NOT NULL,
  Name          TEXT NOT NULL,
  VE            INTEGER NOT NULL,    -- packing unit
  ResID         INTEGER NOT NULL,
  Gewicht       REAL,
  ResName       TEXT
);

CREATE TABLE Artikel_Produktpalette (
  ID                INTEGER PRIMARY KEY,
  Artikel_ID        INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  Produktpalette_ID INTEGER NOT NULL REFERENCES Produktpalette(ID)
);

CREATE TABLE DuebelArtikel (
  DuebelArtikelID       INTEGER PRIMARY KEY,
  Artikel_ID            INTEGER REFERENCES Artikel(ArtikelID),
  tfix                  REAL NOT NULL,    -- largest fixture thickness; 0 for threaded rods
  tfix_min              REAL,
  l                     REAL NOT NULL,
  MSU                   REAL NOT NULL,    -- height of nut and washer
  DuebelKopfform_ID     INTEGER REFERENCES DuebelKopfform(ID),
  AnforderungErfuelltAb REAL NOT NULL,
  dh                    REAL,
  DurchmesserUScheibe   REAL,
  HoeheUScheibe         REAL,
  l_th                  REAL,
  l_sdmin               REAL,
  Schwellenanker        INTEGER
);

CREATE TABLE ZubehoerArtikel (
  ZubehoerArtikelID INTEGER PRIMARY KEY,
  Artikel_ID        INTEGER REFERENCES Artikel(ArtikelID),
  Zubehoertyp_ID    INTEGER NOT NULL REFERENCES Zubehoertyp(ZubehoerTypID),
  DurchmesserMin    REAL NOT NULL,    -- both 0: for every diameter
  DurchmesserMax    REAL NOT NULL,
  DurchmesserPrefix TEXT NOT NULL,
  Bild_ID           INTEGER REFERENCES Bild(ID),
  Groesse           REAL NOT NULL,
  ScheibenDicke     REAL
);

CREATE TABLE MoertelArtikel (
  MoertelArtikelID     INTEGER PRIMARY KEY,
  Artikel_ID           INTEGER REFERENCES Artikel(ArtikelID),
  Durchmesser          REAL NOT NULL,    -- 0: for every diameter
  DurchmesserPrefix    TEXT NOT NULL,
  Moertelfamilie_ID    INTEGER REFERENCES MoertelFamilie(ID),
  MoertelArtikelTyp_ID INTEGER NOT NULL REFERENCES MoertelArtikelTyp(ID),
  Volumen              REAL NOT NULL,    -- ml
  hef                  REAL
);

CREATE TABLE SchraubenArtikel (
  SchraubenArtikelID  INTEGER PRIMARY KEY,
  Artikel_ID          INTEGER REFERENCES Artikel(ArtikelID),
  Durchmesser         REAL NOT NULL,
  DurchmesserPrefix   TEXT NOT NULL,
  Material_ID         INTEGER NOT NULL REFERENCES Material(ID),
  Schraubenfamilie_ID INTEGER REFERENCES SchraubenFamilie(ID),
  tfix                REAL NOT NULL,
  Tinst               REAL NOT NULL     -- installation torque, Nm
);

-- Connection threads of anchor articles, by the anchor article's own ID.
CREATE TABLE AnschlussgewindeDurchmesser (
  ID              INTEGER PRIMARY KEY,
  DuebelArtikelID INTEGER NOT NULL REFERENCES DuebelArtikel(DuebelArtikelID),
  Durchmesser     TEXT NOT NULL
);

CREATE TABLE Artikel_Montageart (
  ID            INTEGER PRIMARY KEY,
  Artikel_ID    INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  Montageart_ID INTEGER NOT NULL REFERENCES Montageart(ID)
);

CREATE TABLE ZubehoerArtikel_Bild (
  ID                 INTEGER PRIMARY KEY,
  Bild_ID            INTEGER NOT NULL REFERENCES Bild(ID),
  ZubehoerArtikel_ID INTEGER NOT NULL REFERENCES ZubehoerArtikel(ZubehoerArtikelID)
);

-- Accessories that come with an accessory (a dispenser with its mixer).
CREATE TABLE ZubehoerArtikel_ZubehoerArtikel (
  ID                     INTEGER PRIMARY KEY,
  ZubehoerArtikelFrom_ID INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  ZubehoerArtikelTo_ID   INTEGER NOT NULL REFERENCES Artikel(ArtikelID)
);

-- Accessories of anchor articles, both by article ID.
CREATE TABLE DuebelArtikel_ZubehoerArtikel (
  ID                 INTEGER PRIMARY KEY,
  ZubehoerArtikel_ID INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  DuebelArtikel_ID   INTEGER NOT NULL REFERENCES Artikel(ArtikelID)
);

-- Accessories of mortar families and of anchor families.
CREATE TABLE Artikel_Moertelfamilie (
  ID                INTEGER PRIMARY KEY,
  Artikel_ID        INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  Moertelfamilie_ID INTEGER NOT NULL REFERENCES MoertelFamilie(ID)
);

CREATE TABLE Artikel_Familie (
  ID         INTEGER PRIMARY KEY,
  Artikel_ID INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  Familie_ID INTEGER NOT NULL REFERENCES Familie(ID)
);

INSERT INTO Artikel VALUES (1, 0, 'VBA-8-001', 'VBA M8x75/10 gvz', 50, 50001, 0.029, '');
INSERT INTO Artikel VALUES (2, 0, 'VBA-8-002', 'VBA M8x90/25 gvz', 50, 50002, 0.035, '');
INSERT INTO Artikel VALUES (3, 0, 'VBA-10-003', 'VBA M10x90/10 gvz', 50, 50003, 0.054, '');
INSERT INTO Artikel VALUES (4, 0, 'VBA-10-004', 'VBA M10x110/30 gvz', 50, 50004, 0.066, '');
INSERT INTO Artikel VALUES (5, 0, 'VBA-12-005', 'VBA M12x100/10 gvz', 50, 50005, 0.086, '');
INSERT INTO Artikel VALUES (6, 0, 'VBA-12-006', 'VBA M12x120/30 gvz', 50, 50006, 0.104, '');
INSERT INTO Artikel VALUES (7, 0, 'VBA-12-007', 'VBA M12x150/60 gvz', 50, 50007, 0.13, '');
INSERT INTO Artikel VALUES (8, 0, 'VBA-16-008', 'VBA M16x125/10 gvz', 20, 50008, 0.192, '');
INSERT INTO Artikel VALUES (9, 0, 'VBA-16-009', 'VBA M16x145/30 gvz', 20, 50009, 0.223, '');
INSERT INTO Artikel VALUES (10, 0, 'VBA-20-010', 'VBA M20x160/10 gvz', 20, 50010, 0.384, '');
INSERT INTO Artikel VALUES (11, 0, 'VBA-20-011', 'VBA M20x180/30 gvz', 20, 50011, 0.432, '');
INSERT INTO Artikel VALUES (12, 0, 'VBA-A4-8-012', 'VBA M8x90/25 A4', 50, 50012, 0.035, '');
INSERT INTO Artikel VALUES (13, 0, 'VBA-A4-10-013', 'VBA M10x110/30 A4', 50, 50013, 0.066, '');
INSERT INTO Artikel VALUES (14, 0, 'VBA-A4-12-014', 'VBA M12x120/30 A4', 50, 50014, 0.104, '');
INSERT INTO Artikel VALUES (15, 0, 'VBA-A4-16-015', 'VBA M16x145/30 A4', 20, 50015, 0.223, '');
INSERT INTO Artikel VALUES (16, 0, 'VBA-A4-20-016', 'VBA M20x180/30 A4', 20, 50016, 0.432, '');
INSERT INTO Artikel VALUES (17, 0, 'VSA-8-017', 'VSA M8x60/10 gvz', 25, 50017, 0.027, '');
INSERT INTO Artikel VALUES (18, 0, 'VSA-10-018', 'VSA M10x80/20 gvz', 25, 50018, 0.056, '');
INSERT INTO Artikel VALUES (19, 0, 'VSA-12-019', 'VSA M12x100/20 gvz', 25, 50019, 0.101, '');
INSERT INTO Artikel VALUES (20, 0, 'VSA-16-020', 'VSA M16x120/25 gvz', 25, 50020, 0.215, '');
INSERT INTO Artikel VALUES (21, 0, 'VAR-gvz-8-021', 'VAR M8x110 gvz', 10, 50021, 0.043, '');
INSERT INTO Artikel VALUES (22, 0, 'VAR-gvz-10-022', 'VAR M10x130 gvz', 10, 50022, 0.08, '');
INSERT INTO Artikel VALUES (23, 0, 'VAR-gvz-12-023', 'VAR M12x160 gvz', 10, 50023, 0.142, '');
INSERT INTO Artikel VALUES (24, 0, 'VAR-gvz-16-024', 'VAR M16x190 gvz', 10, 50024, 0.3, '');
INSERT INTO Artikel VALUES (25, 0, 'VAR-gvz-20-025', 'VAR M20x260 gvz', 10, 50025, 0.642, '');
INSERT INTO Artikel VALUES (26, 0, 'VAR-gvz-24-026', 'VAR M24x300 gvz', 10, 50026, 1.066, '');
INSERT INTO Artikel VALUES (27, 0, 'VAR-A4-8-027', 'VAR M8x110 A4', 10, 50027, 0.043, '');
INSERT INTO Artikel VALUES (28, 0, 'VAR-A4-10-028', 'VAR M10x130 A4', 10, 50028, 0.08, '');
INSERT INTO Artikel VALUES (29, 0, 'VAR-A4-12-029', 'VAR M12x160 A4', 10, 50029, 0.142, '');
INSERT INTO Artikel VALUES (30, 0, 'VAR-A4-16-030', 'VAR M16x190 A4', 10, 50030, 0.3, '');
INSERT INTO Artikel VALUES (31, 0, 'VAR-A4-20-031', 'VAR M20x260 A4', 10, 50031, 0.642, '');
INSERT INTO Artikel VALUES (32, 0, 'VAR-A4-24-032', 'VAR M24x300 A4', 10, 50032, 1.066, '');
INSERT INTO Artikel VALUES (33, 0, 'VBAUS-38-033', 'VBA-US 3/8" x 3"', 25, 50033, 0.041, '');
INSERT INTO Artikel VALUES (34, 0, 'VBAUS-38-034', 'VBA-US 3/8" x 5"', 25, 50034, 0.069, '');
INSERT INTO Artikel VALUES (35, 0, 'VBAUS-12-035', 'VBA-US 1/2" x 3.75"', 25, 50035, 0.092, '');
INSERT INTO Artikel VALUES (36, 0, 'VBAUS-12-036', 'VBA-US 1/2" x 5.5"', 25, 50036, 0.135, '');
INSERT INTO Artikel VALUES (37, 0, 'VBAUS-58-037', 'VBA-US 5/8" x 4.5"', 25, 50037, 0.173, '');
INSERT INTO Artikel VALUES (38, 0, 'VBAUS-58-038', 'VBA-US 5/8" x 6"', 25, 50038, 0.23, '');
INSERT INTO Artikel VALUES (39, 0, 'VBAUS-34-039', 'VBA-US 3/4" x 5.5"', 25, 50039, 0.304, '');
INSERT INTO Artikel VALUES (40, 0, 'VBAUS-34-040', 'VBA-US 3/4" x 7"', 25, 50040, 0.387, '');
INSERT INTO Artikel VALUES (41, 0, 'VBAUS-M10-041', 'VBA-US M10x90', 25, 50041, 0.054, '');
INSERT INTO Artikel VALUES (42, 0, 'VBAUS-M12-042', 'VBA-US M12x100', 25, 50042, 0.086, '');
INSERT INTO Artikel VALUES (43, 0, 'VBAUS-M16-043', 'VBA-US M16x125', 25, 50043, 0.192, '');
INSERT INTO Artikel VALUES (44, 0, 'ROD-38-044', 'Threaded rod 3/8" x 5"', 10, 50044, 0.071, '');
INSERT INTO Artikel VALUES (45, 0, 'ROD-12-045', 'Threaded rod 1/2" x 6"', 10, 50045, 0.152, '');
INSERT INTO Artikel VALUES (46, 0, 'ROD-58-046', 'Threaded rod 5/8" x 8"', 10, 50046, 0.316, '');
INSERT INTO Artikel VALUES (47, 0, 'ROD-34-047', 'Threaded rod 3/4" x 10"', 10, 50047, 0.569, '');
INSERT INTO Artikel VALUES (48, 0, 'ROD-M10-048', 'Threaded rod M10x130', 10, 50048, 0.08, '');
INSERT INTO Artikel VALUES (49, 0, 'ROD-M12-049', 'Threaded rod M12x160', 10, 50049, 0.142, '');
INSERT INTO Artikel VALUES (50, 0, 'ROD-M16-050', 'Threaded rod M16x190', 10, 50050, 0.3, '');
INSERT INTO Artikel VALUES (60, 3, 'VIM500-585', 'VIM 500 585 ml', 12, 50060, 0.936, '');
INSERT INTO Artikel VALUES (61, 3, 'VIM500-385', 'VIM 500 385 ml', 12, 50061, 0.616, '');
INSERT INTO Artikel VALUES (62, 3, 'VIM500US-20', 'VIM 500-US 20 fl oz', 12, 50062, 0.946, '');
INSERT INTO Artikel VALUES (63, 3, 'VIM500US-10', 'VIM 500-US 10 fl oz', 12, 50063, 0.474, '');
INSERT INTO Artikel VALUES (70, 1, 'BR-10', 'Cleaning brush d10', 1, 50070, 0.1, '');
INSERT INTO Artikel VALUES (71, 1, 'BR-12', 'Cleaning brush d12', 1, 50071, 0.1, '');
INSERT INTO Artikel VALUES (72, 1, 'BR-14', 'Cleaning brush d14', 1, 50072, 0.1, '');
INSERT INTO Artikel VALUES (73, 1, 'BR-18', 'Cleaning brush d18', 1, 50073, 0.1, '');
INSERT INTO Artikel VALUES (74, 1, 'BR-24', 'Cleaning brush d24', 1, 50074, 0.1, '');
INSERT INTO Artikel VALUES (75, 1, 'BR-28', 'Cleaning brush d28', 1, 50075, 0.1, '');
INSERT INTO Artikel VALUES (76, 1, 'BR-EXT', 'Brush extension', 1, 50076, 0.1, '');
INSERT INTO Artikel VALUES (77, 1, 'BP-1', 'Blow-out pump', 1, 50077, 0.1, '');
INSERT INTO Artikel VALUES (78, 1, 'DISP-585', 'Dispenser 585 ml', 1, 50078, 0.1, '');
INSERT INTO Artikel VALUES (79, 1, 'MIX-1', 'Static mixer', 1, 50079, 0.1, '');
INSERT INTO Artikel VALUES (80, 1, 'MIX-EXT', 'Mixer extension', 1, 50080, 0.1, '');
INSERT INTO Artikel VALUES (81, 1, 'SET-VBA', 'Setting tool VBA', 1, 50081, 0.1, '');
INSERT INTO Artikel VALUES (82, 1, 'SDS-8', 'Drill bit SDS-plus d8', 1, 50082, 0.1, '');
INSERT INTO Artikel VALUES (83, 1, 'SDS-10', 'Drill bit SDS-plus d10', 1, 50083, 0.1, '');
INSERT INTO Artikel VALUES (84, 1, 'SDS-12', 'Drill bit SDS-plus d12', 1, 50084, 0.1, '');
INSERT INTO Artikel VALUES (85, 1, 'BRUS-38', 'Cleaning brush 3/8"', 1, 50085, 0.1, '');
INSERT INTO Artikel VALUES (86, 1, 'BRUS-12', 'Cleaning brush 1/2"', 1, 50086, 0.1, '');
INSERT INTO Artikel VALUES (87, 1, 'BRUS-58', 'Cleaning brush 5/8"', 1, 50087, 0.1, '');
INSERT INTO Artikel VALUES (88, 1, 'BRUS-34', 'Cleaning brush 3/4"', 1, 50088, 0.1, '');
INSERT INTO Artikel VALUES (89, 1, 'DISPUS-20', 'Dispenser 20 fl oz', 1, 50089, 0.1, '');
INSERT INTO Artikel VALUES (90, 1, 'MIXUS', 'Static mixer US', 1, 50090, 0.1, '');
INSERT INTO Artikel VALUES (91, 1, 'VFS-12-20', 'Filling set VBA M12-M20', 1, 50091, 0.1, '');
INSERT INTO Artikel VALUES (95, 2, 'HS-8-60', 'Hexagon screw M8x60', 100, 50095, 0.024, '');
INSERT INTO Artikel VALUES (96, 2, 'HS-10-80', 'Hexagon screw M10x80', 100, 50096, 0.05, '');
INSERT INTO Artikel VALUES (97, 2, 'HS-12-100', 'Hexagon screw M12x100', 100, 50097, 0.089, '');
INSERT INTO Artikel VALUES (99, 0, 'VBA-24-099', 'VBA M24x200/30 gvz', 10, 50099, 0.9, '');

INSERT INTO Artikel_Produktpalette VALUES (1, 1, 1);
INSERT INTO Artikel_Produktpalette VALUES (2, 2, 1);
INSERT INTO Artikel_Produktpalette VALUES (3, 3, 1);
INSERT INTO Artikel_Produktpalette VALUES (4, 4, 1);
INSERT INTO Artikel_Produktpalette VALUES (5, 5, 1);
INSERT INTO Artikel_Produktpalette VALUES (6, 6, 1);
INSERT INTO Artikel_Produktpalette VALUES (7, 7, 1);
INSERT INTO Artikel_Produktpalette VALUES (8, 8, 1);
INSERT INTO Artikel_Produktpalette VALUES (9, 9, 1);
INSERT INTO Artikel_Produktpalette VALUES (10, 10, 1);
INSERT INTO Artikel_Produktpalette VALUES (11, 11, 1);
INSERT INTO Artikel_Produktpalette VALUES (12, 12, 1);
INSERT INTO Artikel_Produktpalette VALUES (13, 13, 1);
INSERT INTO Artikel_Produktpalette VALUES (14, 14, 1);
INSERT INTO Artikel_Produktpalette VALUES (15, 15, 1);
INSERT INTO Artikel_Produktpalette VALUES (16, 16, 1);
INSERT INTO Artikel_Produktpalette VALUES (17, 17, 1);
INSERT INTO Artikel_Produktpalette VALUES (18, 18, 1);
INSERT INTO Artikel_Produktpalette VALUES (19, 19, 1);
INSERT INTO Artikel_Produktpalette VALUES (20, 20, 1);
INSERT INTO Artikel_Produktpalette VALUES (21, 21, 1);
INSERT INTO Artikel_Produktpalette VALUES (22, 21, 3);
INSERT INTO Artikel_Produktpalette VALUES (23, 22, 1);
INSERT INTO Artikel_Produktpalette VALUES (24, 22, 3);
INSERT INTO Artikel_Produktpalette VALUES (25, 23, 1);
INSERT INTO Artikel_Produktpalette VALUES (26, 23, 3);
INSERT INTO Artikel_Produktpalette VALUES (27, 24, 1);
INSERT INTO Artikel_Produktpalette VALUES (28, 24, 3);
INSERT INTO Artikel_Produktpalette VALUES (29, 25, 1);
INSERT INTO Artikel_Produktpalette VALUES (30, 25, 3);
INSERT INTO Artikel_Produktpalette VALUES (31, 26, 1);
INSERT INTO Artikel_Produktpalette VALUES (32, 26, 3);
INSERT INTO Artikel_Produktpalette VALUES (33, 27, 1);
INSERT INTO Artikel_Produktpalette VALUES (34, 28, 1);
INSERT INTO Artikel_Produktpalette VALUES (35, 29, 1);
INSERT INTO Artikel_Produktpalette VALUES (36, 30, 1);
INSERT INTO Artikel_Produktpalette VALUES (37, 31, 1);
INSERT INTO Artikel_Produktpalette VALUES (38, 32, 1);
INSERT INTO Artikel_Produktpalette VALUES (39, 33, 2);
INSERT INTO Artikel_Produktpalette VALUES (40, 34, 2);
INSERT INTO Artikel_Produktpalette VALUES (41, 35, 2);
INSERT INTO Artikel_Produktpalette VALUES (42, 36, 2);
INSERT INTO Artikel_Produktpalette VALUES (43, 37, 2);
INSERT INTO Artikel_Produktpalette VALUES (44, 38, 2);
INSERT INTO Artikel_Produktpalette VALUES (45, 39, 2);
INSERT INTO Artikel_Produktpalette VALUES (46, 40, 2);
INSERT INTO Artikel_Produktpalette VALUES (47, 41, 2);
INSERT INTO Artikel_Produktpalette VALUES (48, 42, 2);
INSERT INTO Artikel_Produktpalette VALUES (49, 43, 2);
INSERT INTO Artikel_Produktpalette VALUES (50, 44, 2);
INSERT INTO Artikel_Produktpalette VALUES (51, 45, 2);
INSERT INTO Artikel_Produktpalette VALUES (52, 46, 2);
INSERT INTO Artikel_Produktpalette VALUES (53, 47, 2);
INSERT INTO Artikel_Produktpalette VALUES (54, 48, 2);
INSERT INTO Artikel_Produktpalette VALUES (55, 49, 2);
INSERT INTO Artikel_Produktpalette VALUES (56, 50, 2);
INSERT INTO Artikel_Produktpalette VALUES (57, 60, 1);
INSERT INTO Artikel_Produktpalette VALUES (58, 60, 3);
INSERT INTO Artikel_Produktpalette VALUES (59, 61, 1);
INSERT INTO Artikel_Produktpalette VALUES (60, 61, 3);
INSERT INTO Artikel_Produktpalette VALUES (61, 62, 2);
INSERT INTO Artikel_Produktpalette VALUES (62, 63, 2);
INSERT INTO Artikel_Produktpalette VALUES (63, 70, 1);
INSERT INTO Artikel_Produktpalette VALUES (64, 70, 3);
INSERT INTO Artikel_Produktpalette VALUES (65, 71, 1);
INSERT INTO Artikel_Produktpalette VALUES (66, 71, 3);
INSERT INTO Artikel_Produktpalette VALUES (67, 72, 1);
INSERT INTO Artikel_Produktpalette VALUES (68, 72, 3);
INSERT INTO Artikel_Produktpalette VALUES (69, 73, 1);
INSERT INTO Artikel_Produktpalette VALUES (70, 73, 3);
INSERT INTO Artikel_Produktpalette VALUES (71, 74, 1);
INSERT INTO Artikel_Produktpalette VALUES (72, 74, 3);
INSERT INTO Artikel_Produktpalette VALUES (73, 75, 1);
INSERT INTO Artikel_Produktpalette VALUES (74, 75, 3);
INSERT INTO Artikel_Produktpalette VALUES (75, 76, 1);
INSERT INTO Artikel_Produktpalette VALUES (76, 76, 3);
INSERT INTO Artikel_Produktpalette VALUES (77, 77, 1);
INSERT INTO Artikel_Produktpalette VALUES (78, 77, 3);
INSERT INTO Artikel_Produktpalette VALUES (79, 78, 1);
INSERT INTO Artikel_Produktpalette VALUES (80, 78, 3);
INSERT INTO Artikel_Produktpalette VALUES (81, 79, 1);
INSERT INTO Artikel_Produktpalette VALUES (82, 79, 3);
INSERT INTO Artikel_Produktpalette VALUES (83, 80, 1);
INSERT INTO Artikel_Produktpalette VALUES (84, 80, 3);
INSERT INTO Artikel_Produktpalette VALUES (85, 81, 1);
INSERT INTO Artikel_Produktpalette VALUES (86, 82, 1);
INSERT INTO Artikel_Produktpalette VALUES (87, 83, 1);
INSERT INTO Artikel_Produktpalette VALUES (88, 84, 1);
INSERT INTO Artikel_Produktpalette VALUES (89, 85, 2);
INSERT INTO Artikel_Produktpalette VALUES (90, 86, 2);
INSERT INTO Artikel_Produktpalette VALUES (91, 87, 2);
INSERT INTO Artikel_Produktpalette VALUES (92, 88, 2);
INSERT INTO Artikel_Produktpalette VALUES (93, 89, 2);
INSERT INTO Artikel_Produktpalette VALUES (94, 90, 2);
INSERT INTO Artikel_Produktpalette VALUES (95, 91, 1);
INSERT INTO Artikel_Produktpalette VALUES (96, 95, 1);
INSERT INTO Artikel_Produktpalette VALUES (97, 96, 1);
INSERT INTO Artikel_Produktpalette VALUES (98, 97, 1);
INSERT INTO Artikel_Produktpalette VALUES (99, 99, 4);

-- The archive article 99 is in no range of a programme: it is never loaded.
INSERT INTO DuebelArtikel VALUES (501, 1, 10.0, 0.0, 75.0, 11.0, 1, 0.0, 9.0, 16.0, 1.6, 35.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (502, 2, 25.0, 0.0, 90.0, 11.0, 1, 0.0, 9.0, 16.0, 1.6, 50.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (503, 3, 10.0, 0.0, 90.0, 13.0, 1, 0.0, 11.0, 20.0, 2.0, 50.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (504, 4, 30.0, 0.0, 110.0, 13.0, 1, 0.0, 11.0, 20.0, 2.0, 70.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (505, 5, 10.0, 0.0, 100.0, 16.0, 1, 0.0, 13.0, 24.0, 2.5, 60.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (506, 6, 30.0, 0.0, 120.0, 16.0, 1, 0.0, 13.0, 24.0, 2.5, 80.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (507, 7, 60.0, 0.0, 150.0, 16.0, 1, 0.0, 13.0, 24.0, 2.5, 110.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (508, 8, 10.0, 0.0, 125.0, 20.0, 1, 0.0, 17.0, 30.0, 3.0, 85.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (509, 9, 30.0, 0.0, 145.0, 20.0, 1, 0.0, 17.0, 30.0, 3.0, 105.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (510, 10, 10.0, 0.0, 160.0, 24.0, 1, 0.0, 21.0, 37.0, 3.0, 120.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (511, 11, 30.0, 0.0, 180.0, 24.0, 1, 0.0, 21.0, 37.0, 3.0, 140.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (512, 12, 25.0, 0.0, 90.0, 11.0, 1, 0.0, 9.0, 16.0, 1.6, 50.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (513, 13, 30.0, 0.0, 110.0, 13.0, 1, 0.0, 11.0, 20.0, 2.0, 70.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (514, 14, 30.0, 0.0, 120.0, 16.0, 1, 0.0, 13.0, 24.0, 2.5, 80.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (515, 15, 30.0, 0.0, 145.0, 20.0, 1, 0.0, 17.0, 30.0, 3.0, 105.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (516, 16, 30.0, 0.0, 180.0, 24.0, 1, 0.0, 21.0, 37.0, 3.0, 140.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (517, 17, 10.0, 0.0, 60.0, 7.0, 1, 0.0, 10.0, 16.0, 1.6, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (518, 18, 20.0, 0.0, 80.0, 9.0, 1, 0.0, 12.0, 20.0, 2.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (519, 19, 20.0, 0.0, 100.0, 12.0, 1, 0.0, 14.0, 24.0, 2.5, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (520, 20, 25.0, 0.0, 120.0, 16.0, 1, 0.0, 18.0, 30.0, 3.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (521, 21, 0.0, 0.0, 110.0, 11.0, 1, 0.0, 10.0, 16.0, 1.6, 110.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (522, 22, 0.0, 0.0, 130.0, 13.0, 1, 0.0, 12.0, 20.0, 2.0, 130.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (523, 23, 0.0, 0.0, 160.0, 16.0, 1, 0.0, 14.0, 24.0, 2.5, 160.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (524, 24, 0.0, 0.0, 190.0, 20.0, 1, 0.0, 18.0, 30.0, 3.0, 190.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (525, 25, 0.0, 0.0, 260.0, 24.0, 1, 0.0, 22.0, 37.0, 3.0, 260.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (526, 26, 0.0, 0.0, 300.0, 29.0, 1, 0.0, 26.0, 44.0, 4.0, 300.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (527, 27, 0.0, 0.0, 110.0, 11.0, 1, 0.0, 10.0, 16.0, 1.6, 110.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (528, 28, 0.0, 0.0, 130.0, 13.0, 1, 0.0, 12.0, 20.0, 2.0, 130.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (529, 29, 0.0, 0.0, 160.0, 16.0, 1, 0.0, 14.0, 24.0, 2.5, 160.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (530, 30, 0.0, 0.0, 190.0, 20.0, 1, 0.0, 18.0, 30.0, 3.0, 190.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (531, 31, 0.0, 0.0, 260.0, 24.0, 1, 0.0, 22.0, 37.0, 3.0, 260.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (532, 32, 0.0, 0.0, 300.0, 29.0, 1, 0.0, 26.0, 44.0, 4.0, 300.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (533, 33, 6.35, 0.0, 76.2, 10.48, 4, 0.0, 11.11, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (534, 34, 57.15, 0.0, 127.0, 10.48, 4, 0.0, 11.11, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (535, 35, 6.35, 0.0, 95.25, 13.97, 4, 0.0, 14.29, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (536, 36, 50.8, 0.0, 139.7, 13.97, 4, 0.0, 14.29, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (537, 37, 6.35, 0.0, 114.3, 17.46, 4, 0.0, 17.46, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (538, 38, 44.45, 0.0, 152.4, 17.46, 4, 0.0, 17.46, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (539, 39, 6.35, 0.0, 139.7, 20.95, 4, 0.0, 20.64, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (540, 40, 44.45, 0.0, 177.8, 20.95, 4, 0.0, 20.64, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (541, 41, 10.0, 0.0, 90.0, 13.0, 4, 0.0, 11.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (542, 42, 10.0, 0.0, 100.0, 16.0, 4, 0.0, 13.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (543, 43, 10.0, 0.0, 125.0, 20.0, 4, 0.0, 17.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (544, 44, 0.0, 0.0, 127.0, 10.48, 1, 0.0, 12.7, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (545, 45, 0.0, 0.0, 152.4, 13.97, 1, 0.0, 15.88, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (546, 46, 0.0, 0.0, 203.2, 17.46, 1, 0.0, 19.05, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (547, 47, 0.0, 0.0, 254.0, 20.95, 1, 0.0, 22.22, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (548, 48, 0.0, 0.0, 130.0, 13.0, 1, 0.0, 12.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (549, 49, 0.0, 0.0, 160.0, 16.0, 1, 0.0, 14.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (550, 50, 0.0, 0.0, 190.0, 20.0, 1, 0.0, 18.0, 0.0, 0.0, 0.0, 0.0, 0);
INSERT INTO DuebelArtikel VALUES (599, 99, 30.0, 0.0, 200.0, 29.0, 1, 0.0, 25.0, 44.0, 4.0, 160.0, 0.0, 0);

INSERT INTO ZubehoerArtikel VALUES (70, 70, 1, 8.0, 8.0, 'M', 14, 11.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (71, 71, 1, 10.0, 10.0, 'M', 14, 13.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (72, 72, 1, 12.0, 12.0, 'M', 14, 15.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (73, 73, 1, 16.0, 16.0, 'M', 14, 19.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (74, 74, 1, 20.0, 20.0, 'M', 14, 25.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (75, 75, 1, 24.0, 24.0, 'M', 14, 29.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (76, 76, 4, 0.0, 0.0, '', 14, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (77, 77, 8, 0.0, 0.0, '', NULL, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (78, 78, 9, 0.0, 0.0, '', 15, 585.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (79, 79, 10, 0.0, 0.0, '', 16, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (80, 80, 11, 0.0, 0.0, '', 16, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (81, 81, 6, 8.0, 20.0, 'M', NULL, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (82, 82, 17, 8.0, 8.0, 'M', NULL, 8.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (83, 83, 17, 10.0, 10.0, 'M', NULL, 10.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (84, 84, 17, 12.0, 12.0, 'M', NULL, 12.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (85, 85, 1, 9.52, 9.52, '', 14, 12.7, 0.0);
INSERT INTO ZubehoerArtikel VALUES (86, 86, 1, 12.7, 12.7, '', 14, 15.9, 0.0);
INSERT INTO ZubehoerArtikel VALUES (87, 87, 1, 15.88, 15.88, '', 14, 19.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (88, 88, 1, 19.05, 19.05, '', 14, 22.2, 0.0);
INSERT INTO ZubehoerArtikel VALUES (89, 89, 9, 0.0, 0.0, '', 15, 591.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (90, 90, 10, 0.0, 0.0, '', 16, 0.0, 0.0);
INSERT INTO ZubehoerArtikel VALUES (91, 91, 21, 12.0, 20.0, 'M', NULL, 0.0, 5.0);

INSERT INTO MoertelArtikel VALUES (260, 60, 0.0, '', 1, 1, 585.0, 0.0);
INSERT INTO MoertelArtikel VALUES (261, 61, 0.0, '', 1, 1, 385.0, 0.0);
INSERT INTO MoertelArtikel VALUES (262, 62, 0.0, '', 2, 1, 591.0, 0.0);
INSERT INTO MoertelArtikel VALUES (263, 63, 0.0, '', 2, 1, 296.0, 0.0);

INSERT INTO SchraubenArtikel VALUES (495, 95, 8.0, 'M', 3, 1, 20.0, 80.0);
INSERT INTO SchraubenArtikel VALUES (496, 96, 10.0, 'M', 3, 1, 40.0, 100.0);
INSERT INTO SchraubenArtikel VALUES (497, 97, 12.0, 'M', 3, 1, 60.0, 120.0);

-- The VSA sleeve anchors take screws of their connection thread.
INSERT INTO AnschlussgewindeDurchmesser VALUES (1, 517, 'M8');
INSERT INTO AnschlussgewindeDurchmesser VALUES (2, 518, 'M10');
INSERT INTO AnschlussgewindeDurchmesser VALUES (3, 519, 'M12');
INSERT INTO AnschlussgewindeDurchmesser VALUES (4, 520, 'M16');

-- Screws are for pre-positioned installation; the filling set serves both kinds.
INSERT INTO Artikel_Montageart VALUES (1, 81, 1);
INSERT INTO Artikel_Montageart VALUES (2, 91, 1);
INSERT INTO Artikel_Montageart VALUES (3, 91, 2);
INSERT INTO Artikel_Montageart VALUES (4, 95, 2);
INSERT INTO Artikel_Montageart VALUES (5, 96, 2);
INSERT INTO Artikel_Montageart VALUES (6, 97, 2);

INSERT INTO ZubehoerArtikel_Bild VALUES (1, 14, 70);
INSERT INTO ZubehoerArtikel_Bild VALUES (2, 14, 71);
INSERT INTO ZubehoerArtikel_Bild VALUES (3, 14, 72);
INSERT INTO ZubehoerArtikel_Bild VALUES (4, 14, 73);
INSERT INTO ZubehoerArtikel_Bild VALUES (5, 14, 74);
INSERT INTO ZubehoerArtikel_Bild VALUES (6, 14, 75);
INSERT INTO ZubehoerArtikel_Bild VALUES (7, 14, 76);
INSERT INTO ZubehoerArtikel_Bild VALUES (8, 15, 78);
INSERT INTO ZubehoerArtikel_Bild VALUES (9, 16, 79);
INSERT INTO ZubehoerArtikel_Bild VALUES (10, 16, 80);
INSERT INTO ZubehoerArtikel_Bild VALUES (11, 14, 85);
INSERT INTO ZubehoerArtikel_Bild VALUES (12, 14, 86);
INSERT INTO ZubehoerArtikel_Bild VALUES (13, 14, 87);
INSERT INTO ZubehoerArtikel_Bild VALUES (14, 14, 88);
INSERT INTO ZubehoerArtikel_Bild VALUES (15, 15, 89);
INSERT INTO ZubehoerArtikel_Bild VALUES (16, 16, 90);

INSERT INTO ZubehoerArtikel_ZubehoerArtikel VALUES (1, 78, 79);
INSERT INTO ZubehoerArtikel_ZubehoerArtikel VALUES (2, 89, 90);

INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (1, 81, 13);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (2, 81, 14);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (3, 91, 14);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (4, 81, 15);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (5, 91, 15);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (6, 81, 16);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (7, 91, 16);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (8, 81, 12);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (9, 81, 3);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (10, 81, 4);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (11, 81, 5);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (12, 91, 5);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (13, 81, 6);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (14, 91, 6);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (15, 81, 7);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (16, 91, 7);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (17, 81, 8);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (18, 91, 8);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (19, 81, 9);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (20, 91, 9);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (21, 81, 10);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (22, 91, 10);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (23, 81, 11);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (24, 91, 11);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (25, 81, 1);
INSERT INTO DuebelArtikel_ZubehoerArtikel VALUES (26, 81, 2);

INSERT INTO Artikel_Moertelfamilie VALUES (1, 77, 1);
INSERT INTO Artikel_Moertelfamilie VALUES (2, 78, 1);
INSERT INTO Artikel_Moertelfamilie VALUES (3, 79, 1);
INSERT INTO Artikel_Moertelfamilie VALUES (4, 80, 1);
INSERT INTO Artikel_Moertelfamilie VALUES (5, 89, 2);
INSERT INTO Artikel_Moertelfamilie VALUES (6, 90, 2);

INSERT INTO Artikel_Familie VALUES (1, 70, 3);
INSERT INTO Artikel_Familie VALUES (2, 71, 3);
INSERT INTO Artikel_Familie VALUES (3, 72, 3);
INSERT INTO Artikel_Familie VALUES (4, 73, 3);
INSERT INTO Artikel_Familie VALUES (5, 74, 3);
INSERT INTO Artikel_Familie VALUES (6, 75, 3);
INSERT INTO Artikel_Familie VALUES (7, 76, 3);
INSERT INTO Artikel_Familie VALUES (8, 85, 5);
INSERT INTO Artikel_Familie VALUES (9, 86, 5);
INSERT INTO Artikel_Familie VALUES (10, 87, 5);
INSERT INTO Artikel_Familie VALUES (11, 88, 5);
INSERT INTO Artikel_Familie VALUES (12, 70, 6);
INSERT INTO Artikel_Familie VALUES (13, 71, 6);
INSERT INTO Artikel_Familie VALUES (14, 72, 6);
INSERT INTO Artikel_Familie VALUES (15, 73, 6);
INSERT INTO Artikel_Familie VALUES (16, 74, 6);
INSERT INTO Artikel_Familie VALUES (17, 75, 6);
INSERT INTO Artikel_Familie VALUES (18, 76, 6);
INSERT INTO Artikel_Familie VALUES (19, 77, 6);
INSERT INTO Artikel_Familie VALUES (20, 81, 1);
