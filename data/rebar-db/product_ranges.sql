-- The product ranges of Velk Rebar Works and their countries.
INSERT INTO Produktpalette VALUES (1, 'Rebar connections', 30003);
INSERT INTO Produktpalette VALUES (2, 'Rebar connections UK', 30005);
INSERT INTO Programm_Produktpalette VALUES (1, 1, 1);
INSERT INTO Programm_Produktpalette VALUES (2, 1, 2);
INSERT INTO Land_Produktpalette VALUES (1, 1, 1);
INSERT INTO Land_Produktpalette VALUES (2, 2, 1);
INSERT INTO Land_Produktpalette VALUES (3, 3, 1);
INSERT INTO Land_Produktpalette VALUES (4, 4, 2);
