-- Base materials (members) into which anchors are set, with the strength classes in which each
-- is available (density in kg/dm³) and their pictures. Brick sizes in mm. The lightweight
-- concrete has no strength classes.
-- scale: BaseMaterial, BaseMaterial_Strength, BaseMaterial_Picture

CREATE TABLE BaseMaterial (
  ID                           INTEGER PRIMARY KEY,
  Name                         TEXT NOT NULL,
  ResID                        INTEGER NOT NULL,
  Standard                     TEXT NOT NULL,
  MaterialType_ID              INTEGER NOT NULL REFERENCES MaterialType(MaterialTypeID),
  BrickLength                  REAL NOT NULL,
  BrickWidth                   REAL NOT NULL,
  BrickHeight                  REAL NOT NULL,
  IsBrickSizeMinimum           INTEGER NOT NULL,
  IsStrengthAndDensityMinimum  INTEGER NOT NULL,
  IsOnlyStretcherBond          INTEGER NOT NULL,
  VerankerungsgrundMaterial_ID INTEGER NOT NULL REFERENCES VerankerungsgrundMaterial(ID),
  VerankerungsgrundTyp_ID      INTEGER NOT NULL REFERENCES VerankerungsgrundTyp(ID),
  StandardStossfugenBreite     REAL NOT NULL,
  Hersteller                   TEXT,
  Format                       TEXT
);

CREATE TABLE BaseMaterial_Strength (
  ID               INTEGER PRIMARY KEY,
  BaseMaterial_ID  INTEGER NOT NULL REFERENCES BaseMaterial(ID),
  StrengthClass_ID INTEGER NOT NULL REFERENCES StrengthClass(StrengthClassID),
  Density          REAL NOT NULL
);

CREATE TABLE BaseMaterial_Picture (
  ID              INTEGER PRIMARY KEY,
  BaseMaterial_ID INTEGER NOT NULL REFERENCES BaseMaterial(ID),
  Picture_ID      INTEGER NOT NULL REFERENCES Bild(ID)
);

INSERT INTO BaseMaterial VALUES (1, 'Concrete, cracked', 40001, 'EN 206', 2, 0.0, 0.0, 0.0, 0, 0, 0, 1, 2, 0.0, NULL, NULL);
INSERT INTO BaseMaterial VALUES (2, 'Concrete, uncracked', 40002, 'EN 206', 1, 0.0, 0.0, 0.0, 0, 0, 0, 1, 1, 0.0, NULL, NULL);
INSERT INTO BaseMaterial VALUES (3, 'Concrete, cracked', 40003, 'ACI 318', 2, 0.0, 0.0, 0.0, 0, 0, 0, 1, 2, 0.0, NULL, NULL);
INSERT INTO BaseMaterial VALUES (4, 'Concrete, uncracked', 40004, 'ACI 318', 1, 0.0, 0.0, 0.0, 0, 0, 0, 1, 1, 0.0, NULL, NULL);
INSERT INTO BaseMaterial VALUES (5, 'Lightweight concrete, uncracked', 40005, 'EN 206', 3, 0.0, 0.0, 0.0, 0, 0, 0, 2, 1, 0.0, NULL, NULL);
INSERT INTO BaseMaterial VALUES (6, 'Solid clay brick, Mz', 40006, 'EN 771-1', 5, 240.0, 115.0, 113.0, 1, 1, 0, 3, 3, 10.0, 'Generic', '2DF');

INSERT INTO BaseMaterial_Strength VALUES (1, 1, 3, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (2, 1, 4, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (3, 1, 5, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (4, 1, 6, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (5, 1, 7, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (6, 1, 8, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (7, 1, 9, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (8, 2, 3, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (9, 2, 4, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (10, 2, 5, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (11, 2, 6, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (12, 2, 7, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (13, 2, 8, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (14, 2, 9, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (15, 3, 10, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (16, 3, 11, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (17, 3, 12, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (18, 3, 13, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (19, 3, 14, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (20, 3, 15, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (21, 4, 10, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (22, 4, 11, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (23, 4, 12, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (24, 4, 13, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (25, 4, 14, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (26, 4, 15, 2.4);
INSERT INTO BaseMaterial_Strength VALUES (27, 6, 16, 1.8);
INSERT INTO BaseMaterial_Strength VALUES (28, 6, 17, 1.8);

INSERT INTO BaseMaterial_Picture VALUES (1, 1, 17);
INSERT INTO BaseMaterial_Picture VALUES (2, 2, 17);
INSERT INTO BaseMaterial_Picture VALUES (3, 3, 17);
INSERT INTO BaseMaterial_Picture VALUES (4, 4, 17);
INSERT INTO BaseMaterial_Picture VALUES (5, 5, 17);
INSERT INTO BaseMaterial_Picture VALUES (6, 6, 18);
