-- Steel section profiles for anchor plates on steel members. Lengths in mm, areas in mm²,
-- section moduli in mm³, second moments of area in mm⁴.
-- scale: Profil

CREATE TABLE Profil (
  ID           INTEGER PRIMARY KEY,
  Profiltyp_ID INTEGER NOT NULL REFERENCES Profiltyp(ID),
  Name         TEXT NOT NULL,
  Hoehe        REAL NOT NULL,
  Breite       REAL NOT NULL,
  Dicke        REAL NOT NULL,   -- web thickness
  A            REAL,
  Wy           REAL,
  Wz           REAL,
  Iy           REAL,
  Iz           REAL,
  ey           REAL             -- centroid distance of channels and angles
);
INSERT INTO Profil VALUES (1, 3, 'HEA 200', 190.0, 200.0, 6.5, 5380.0, 389000.0, 134000.0, 36920000.0, 13360000.0, NULL);
INSERT INTO Profil VALUES (2, 4, 'HEB 200', 200.0, 200.0, 9.0, 7810.0, 570000.0, 200000.0, 56960000.0, 20030000.0, NULL);
INSERT INTO Profil VALUES (3, 6, 'IPE 200', 200.0, 100.0, 5.6, 2850.0, 194000.0, 28500.0, 19430000.0, 1420000.0, NULL);
INSERT INTO Profil VALUES (4, 15, 'UPE 200', 200.0, 80.0, 6.0, 2900.0, 207000.0, 44000.0, 20800000.0, 2180000.0, 22.8);
INSERT INTO Profil VALUES (5, 17, 'L 100x10', 100.0, 100.0, 10.0, 1920.0, 24600.0, 24600.0, 1770000.0, 1770000.0, 28.2);
INSERT INTO Profil VALUES (6, 12, 'RO 114.3x6.3', 114.3, 114.3, 6.3, 2140.0, 53200.0, 53200.0, 3040000.0, 3040000.0, NULL);
