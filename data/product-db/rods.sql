-- Anchor rods of the bonded anchors with their diameters. Lengths in mm, areas in mm²; the
-- characteristic steel resistances NRk_s = As fuk, VRk_s = 0.5 As fuk (kN) and MRk_s = 1.2 Wel
-- fuk (Nm), Wel of the stressed cross-section. Fractional-inch rods carry their sizes converted.
-- scale: Ankerstange, AnkerstangeDurchmesser, Ankerstange_Bild, Ankerstange_Produktpalette
-- scale: Artikel_AnkerstangeDurchmesser

CREATE TABLE Ankerstange (
  ID                   INTEGER PRIMARY KEY,
  Bezeichnung          TEXT NOT NULL,
  DuebelGruppe_ID      INTEGER REFERENCES Gruppe(ID),
  Material_ID          INTEGER NOT NULL REFERENCES Material(ID),
  Festigkeitsklasse_ID INTEGER NOT NULL REFERENCES Festigkeitsklasse(ID)
);

CREATE TABLE AnkerstangeDurchmesser (
  ID                   INTEGER PRIMARY KEY,
  Ankerstange_ID       INTEGER NOT NULL REFERENCES Ankerstange(ID),
  Durchmesser          TEXT NOT NULL,
  Kerndurchmesser      REAL NOT NULL,
  Spannungsquerschnitt REAL NOT NULL,
  NRk_s                REAL NOT NULL,
  VRk_s                REAL NOT NULL,
  MRk_s                REAL NOT NULL,
  Flankendurchmesser   REAL NOT NULL,
  d_nom                REAL NOT NULL
);

CREATE TABLE Ankerstange_Bild (
  ID             INTEGER PRIMARY KEY,
  Bild_ID        INTEGER NOT NULL REFERENCES Bild(ID),
  Ankerstange_ID INTEGER NOT NULL REFERENCES Ankerstange(ID)
);

CREATE TABLE Ankerstange_Produktpalette (
  ID                INTEGER PRIMARY KEY,
  Ankerstange_ID    INTEGER NOT NULL REFERENCES Ankerstange(ID),
  Produktpalette_ID INTEGER NOT NULL REFERENCES Produktpalette(ID)
);

-- The rod articles and the cleaning brushes of each rod diameter.
CREATE TABLE Artikel_AnkerstangeDurchmesser (
  ID                        INTEGER PRIMARY KEY,
  Artikel_ID                INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  AnkerstangeDurchmesser_ID INTEGER NOT NULL REFERENCES AnkerstangeDurchmesser(ID)
);

INSERT INTO Ankerstange VALUES (1, 'VAR 5.8 gvz', 4, 3, 2);
INSERT INTO Ankerstange VALUES (2, 'VAR 8.8 gvz', 4, 3, 3);
INSERT INTO Ankerstange VALUES (3, 'VAR A4-70', 5, 4, 5);
INSERT INTO Ankerstange VALUES (4, 'ASTM F1554 Grade 36', 8, 6, 9);
INSERT INTO Ankerstange VALUES (5, 'ASTM A193 B7', 8, 7, 8);
INSERT INTO Ankerstange VALUES (6, 'ISO 898-1 5.8', 9, 3, 2);

INSERT INTO AnkerstangeDurchmesser VALUES (1, 1, 'M8', 6.466, 36.6, 18.3, 9.2, 18.7, 7.188, 8.0);
INSERT INTO AnkerstangeDurchmesser VALUES (2, 1, 'M10', 8.16, 58.0, 29.0, 14.5, 37.4, 9.026, 10.0);
INSERT INTO AnkerstangeDurchmesser VALUES (3, 1, 'M12', 9.853, 84.3, 42.1, 21.1, 65.5, 10.863, 12.0);
INSERT INTO AnkerstangeDurchmesser VALUES (4, 1, 'M16', 13.546, 157.0, 78.5, 39.2, 166.5, 14.701, 16.0);
INSERT INTO AnkerstangeDurchmesser VALUES (5, 1, 'M20', 16.933, 245.0, 122.5, 61.2, 324.5, 18.376, 20.0);
INSERT INTO AnkerstangeDurchmesser VALUES (6, 1, 'M24', 20.319, 353.0, 176.5, 88.2, 561.3, 22.051, 24.0);
INSERT INTO AnkerstangeDurchmesser VALUES (7, 2, 'M8', 6.466, 36.6, 29.3, 14.6, 30.0, 7.188, 8.0);
INSERT INTO AnkerstangeDurchmesser VALUES (8, 2, 'M10', 8.16, 58.0, 46.4, 23.2, 59.8, 9.026, 10.0);
INSERT INTO AnkerstangeDurchmesser VALUES (9, 2, 'M12', 9.853, 84.3, 67.4, 33.7, 104.8, 10.863, 12.0);
INSERT INTO AnkerstangeDurchmesser VALUES (10, 2, 'M16', 13.546, 157.0, 125.6, 62.8, 266.4, 14.701, 16.0);
INSERT INTO AnkerstangeDurchmesser VALUES (11, 2, 'M20', 16.933, 245.0, 196.0, 98.0, 519.3, 18.376, 20.0);
INSERT INTO AnkerstangeDurchmesser VALUES (12, 2, 'M24', 20.319, 353.0, 282.4, 141.2, 898.0, 22.051, 24.0);
INSERT INTO AnkerstangeDurchmesser VALUES (13, 3, 'M8', 6.466, 36.6, 25.6, 12.8, 26.2, 7.188, 8.0);
INSERT INTO AnkerstangeDurchmesser VALUES (14, 3, 'M10', 8.16, 58.0, 40.6, 20.3, 52.3, 9.026, 10.0);
INSERT INTO AnkerstangeDurchmesser VALUES (15, 3, 'M12', 9.853, 84.3, 59.0, 29.5, 91.7, 10.863, 12.0);
INSERT INTO AnkerstangeDurchmesser VALUES (16, 3, 'M16', 13.546, 157.0, 109.9, 55.0, 233.1, 14.701, 16.0);
INSERT INTO AnkerstangeDurchmesser VALUES (17, 3, 'M20', 16.933, 245.0, 171.5, 85.8, 454.4, 18.376, 20.0);
INSERT INTO AnkerstangeDurchmesser VALUES (18, 3, 'M24', 20.319, 353.0, 247.1, 123.5, 785.8, 22.051, 24.0);
INSERT INTO AnkerstangeDurchmesser VALUES (19, 4, '3/8', 7.58, 50.0, 20.0, 10.0, 23.9, 8.35, 9.525);
INSERT INTO AnkerstangeDurchmesser VALUES (20, 4, '1/2', 10.3, 91.5, 36.6, 18.3, 59.3, 11.43, 12.7);
INSERT INTO AnkerstangeDurchmesser VALUES (21, 4, '5/8', 13.04, 145.8, 58.3, 29.2, 119.2, 14.38, 15.875);
INSERT INTO AnkerstangeDurchmesser VALUES (22, 4, '3/4', 15.93, 215.5, 86.2, 43.1, 214.2, 17.4, 19.05);
INSERT INTO AnkerstangeDurchmesser VALUES (23, 5, '3/8', 7.58, 50.0, 43.1, 21.6, 51.6, 8.35, 9.525);
INSERT INTO AnkerstangeDurchmesser VALUES (24, 5, '1/2', 10.3, 91.5, 78.9, 39.4, 127.7, 11.43, 12.7);
INSERT INTO AnkerstangeDurchmesser VALUES (25, 5, '5/8', 13.04, 145.8, 125.7, 62.8, 256.9, 14.38, 15.875);
INSERT INTO AnkerstangeDurchmesser VALUES (26, 5, '3/4', 15.93, 215.5, 185.8, 92.9, 461.6, 17.4, 19.05);
INSERT INTO AnkerstangeDurchmesser VALUES (27, 6, 'M10', 8.16, 58.0, 29.0, 14.5, 37.4, 9.026, 10.0);
INSERT INTO AnkerstangeDurchmesser VALUES (28, 6, 'M12', 9.853, 84.3, 42.1, 21.1, 65.5, 10.863, 12.0);
INSERT INTO AnkerstangeDurchmesser VALUES (29, 6, 'M16', 13.546, 157.0, 78.5, 39.2, 166.5, 14.701, 16.0);

INSERT INTO Ankerstange_Bild VALUES (1, 7, 1);
INSERT INTO Ankerstange_Bild VALUES (2, 7, 2);
INSERT INTO Ankerstange_Bild VALUES (3, 8, 3);
INSERT INTO Ankerstange_Bild VALUES (4, 10, 4);
INSERT INTO Ankerstange_Bild VALUES (5, 10, 5);
INSERT INTO Ankerstange_Bild VALUES (6, 10, 6);

INSERT INTO Ankerstange_Produktpalette VALUES (1, 1, 1);
INSERT INTO Ankerstange_Produktpalette VALUES (2, 2, 1);
INSERT INTO Ankerstange_Produktpalette VALUES (3, 3, 1);
INSERT INTO Ankerstange_Produktpalette VALUES (4, 4, 2);
INSERT INTO Ankerstange_Produktpalette VALUES (5, 5, 2);
INSERT INTO Ankerstange_Produktpalette VALUES (6, 6, 2);
INSERT INTO Ankerstange_Produktpalette VALUES (7, 1, 3);
INSERT INTO Ankerstange_Produktpalette VALUES (8, 2, 3);

INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (1, 48, 27);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (2, 49, 28);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (3, 50, 29);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (4, 45, 20);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (5, 45, 24);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (6, 47, 22);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (7, 47, 26);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (8, 44, 19);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (9, 44, 23);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (10, 46, 21);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (11, 46, 25);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (12, 28, 14);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (13, 29, 15);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (14, 30, 16);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (15, 31, 17);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (16, 32, 18);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (17, 27, 13);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (18, 22, 2);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (19, 22, 8);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (20, 23, 3);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (21, 23, 9);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (22, 24, 4);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (23, 24, 10);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (24, 25, 5);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (25, 25, 11);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (26, 26, 6);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (27, 26, 12);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (28, 21, 1);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (29, 21, 7);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (30, 70, 1);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (31, 70, 7);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (32, 70, 13);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (33, 71, 2);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (34, 71, 8);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (35, 71, 14);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (36, 72, 3);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (37, 72, 9);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (38, 72, 15);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (39, 73, 4);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (40, 73, 10);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (41, 73, 16);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (42, 74, 5);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (43, 74, 11);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (44, 74, 17);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (45, 75, 6);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (46, 75, 12);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (47, 75, 18);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (48, 85, 19);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (49, 85, 23);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (50, 86, 20);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (51, 86, 24);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (52, 87, 21);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (53, 87, 25);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (54, 88, 22);
INSERT INTO Artikel_AnkerstangeDurchmesser VALUES (55, 88, 26);
