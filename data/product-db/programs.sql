-- Programmes served by the product database and the language libraries they ship.
-- A row belongs to an installation when its programme's Name is one the installation serves.

CREATE TABLE Programm (
  ID                         INTEGER PRIMARY KEY,
  Name                       TEXT NOT NULL UNIQUE,
  Standard_Produktpalette_ID INTEGER REFERENCES Produktpalette(ID)   -- the programme's standard range
);

CREATE TABLE SprachDLL (
  ID       INTEGER PRIMARY KEY,
  Filename TEXT NOT NULL
);

CREATE TABLE Programm_SprachDLL (
  ID           INTEGER PRIMARY KEY,
  Programm_ID  INTEGER NOT NULL REFERENCES Programm(ID),
  SprachDLL_ID INTEGER NOT NULL REFERENCES SprachDLL(ID)
);

INSERT INTO Programm VALUES (1, 'Velk Anchor Design', 1);
INSERT INTO Programm VALUES (2, 'Velk Rebar Works', 3);

INSERT INTO SprachDLL VALUES (1, 'Locale.de_DE.so');
INSERT INTO SprachDLL VALUES (2, 'Locale.en_US.so');
INSERT INTO SprachDLL VALUES (3, 'Locale.fr_FR.so');
INSERT INTO SprachDLL VALUES (4, 'Locale.it_IT.so');
INSERT INTO SprachDLL VALUES (5, 'Locale.nl_NL.so');
INSERT INTO SprachDLL VALUES (6, 'Locale.pl_PL.so');

-- The anchor programme ships every language library, the rebar programme German and English.
INSERT INTO Programm_SprachDLL VALUES (1, 1, 1);
INSERT INTO Programm_SprachDLL VALUES (2, 1, 2);
INSERT INTO Programm_SprachDLL VALUES (3, 1, 3);
INSERT INTO Programm_SprachDLL VALUES (4, 1, 4);
INSERT INTO Programm_SprachDLL VALUES (5, 1, 5);
INSERT INTO Programm_SprachDLL VALUES (6, 1, 6);
INSERT INTO Programm_SprachDLL VALUES (7, 2, 1);
INSERT INTO Programm_SprachDLL VALUES (8, 2, 2);
