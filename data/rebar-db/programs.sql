-- The one programme of this database and its language libraries.
INSERT INTO Programm VALUES (1, 'Velk Rebar Works', 1);
INSERT INTO SprachDLL VALUES (1, 'Locale.de_DE.so');
INSERT INTO SprachDLL VALUES (2, 'Locale.en_US.so');
INSERT INTO Programm_SprachDLL VALUES (1, 1, 1);
INSERT INTO Programm_SprachDLL VALUES (2, 1, 2);
