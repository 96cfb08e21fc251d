-- Product ranges (the assortment offered in some countries), the programmes that offer them
-- and their countries. The European range is offered by both programmes; the archive range by
-- none, so its articles never load. The programmes' standard ranges are in programs.sql.
-- scale: Produktpalette, Programm_Produktpalette, Land_Produktpalette

CREATE TABLE Produktpalette (
  ID    INTEGER PRIMARY KEY,
  Name  TEXT NOT NULL,
  ResID INTEGER NOT NULL
);

CREATE TABLE Programm_Produktpalette (
  ID                INTEGER PRIMARY KEY,
  Programm_ID       INTEGER NOT NULL REFERENCES Programm(ID),
  Produktpalette_ID INTEGER NOT NULL REFERENCES Produktpalette(ID)
);

CREATE TABLE Land_Produktpalette (
  ID                INTEGER PRIMARY KEY,
  Land_ID           INTEGER NOT NULL REFERENCES Land(ID),
  Produktpalette_ID INTEGER NOT NULL REFERENCES Produktpalette(ID)
);

INSERT INTO Produktpalette VALUES (1, 'Europe', 30001);
INSERT INTO Produktpalette VALUES (2, 'North America', 30002);
INSERT INTO Produktpalette VALUES (3, 'Rebar connections', 30003);
INSERT INTO Produktpalette VALUES (4, 'Archive', 30004);

-- Velk Anchor Design: Europe and North America; Velk Rebar Works: Europe and rebar.
INSERT INTO Programm_Produktpalette VALUES (1, 1, 1);
INSERT INTO Programm_Produktpalette VALUES (2, 1, 2);
INSERT INTO Programm_Produktpalette VALUES (3, 2, 1);
INSERT INTO Programm_Produktpalette VALUES (4, 2, 3);

INSERT INTO Land_Produktpalette VALUES (1, 1, 1);
INSERT INTO Land_Produktpalette VALUES (2, 2, 1);
INSERT INTO Land_Produktpalette VALUES (3, 3, 1);
INSERT INTO Land_Produktpalette VALUES (4, 4, 1);
INSERT INTO Land_Produktpalette VALUES (5, 5, 1);
INSERT INTO Land_Produktpalette VALUES (6, 6, 1);
INSERT INTO Land_Produktpalette VALUES (7, 7, 1);
INSERT INTO Land_Produktpalette VALUES (8, 10, 1);
INSERT INTO Land_Produktpalette VALUES (9, 8, 2);
INSERT INTO Land_Produktpalette VALUES (10, 9, 2);
INSERT INTO Land_Produktpalette VALUES (11, 1, 3);
INSERT INTO Land_Produktpalette VALUES (12, 2, 3);
INSERT INTO Land_Produktpalette VALUES (13, 3, 3);
