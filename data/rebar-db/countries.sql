-- The rebar programme's countries and languages (invented sample content). The tables are
-- those of data/product-db, whose schema and lookup rows this database shares.
INSERT INTO Einheit VALUES (1, 0, 'Metric (mm, kN)');

INSERT INTO Sprachfamilie VALUES (7, 'de', 'deu', 'Deutsch');
INSERT INTO Sprachfamilie VALUES (41, 'en', 'eng', 'English');

INSERT INTO Land VALUES (1, 'Deutschland', 'Germany', 276, 'DE', 'DEU', NULL, NULL);
INSERT INTO Land VALUES (2, 'Österreich', 'Austria', 40, 'AT', 'AUT', NULL, NULL);
INSERT INTO Land VALUES (3, 'Schweiz', 'Switzerland', 756, 'CH', 'CHE', NULL, NULL);
INSERT INTO Land VALUES (4, 'United Kingdom', 'United Kingdom', 826, 'GB', 'GBR', NULL, NULL);

INSERT INTO Land_Sprachfamilie VALUES (1, 'Deutsch (Deutschland)', 'German (Germany)', 'DE', 1031, 1252, 850, 7, 1);
INSERT INTO Land_Sprachfamilie VALUES (2, 'Deutsch (Österreich)', 'German (Austria)', 'AT', 3079, 1252, 850, 7, 2);
INSERT INTO Land_Sprachfamilie VALUES (3, 'Deutsch (Schweiz)', 'German (Switzerland)', 'CH', 2055, 1252, 850, 7, 3);
INSERT INTO Land_Sprachfamilie VALUES (4, 'English (United Kingdom)', 'English (United Kingdom)', 'GB', 2057, 1252, 850, 41, 4);

-- Language libraries: 1 de, 2 en (programs.sql).
INSERT INTO Land_Sprachfamilie_SprachDLL VALUES (1, 1, 1);
INSERT INTO Land_Sprachfamilie_SprachDLL VALUES (2, 2, 1);
INSERT INTO Land_Sprachfamilie_SprachDLL VALUES (3, 3, 1);
INSERT INTO Land_Sprachfamilie_SprachDLL VALUES (4, 4, 2);

INSERT INTO Land_Programm VALUES (1, 1, 1, NULL);
INSERT INTO Land_Programm VALUES (2, 2, 1, NULL);
INSERT INTO Land_Programm VALUES (3, 3, 1, NULL);
INSERT INTO Land_Programm VALUES (4, 4, 1, NULL);

INSERT INTO Land_StandardSprachfamilie VALUES (1, 1, 7);
INSERT INTO Land_StandardSprachfamilie VALUES (2, 2, 7);
INSERT INTO Land_StandardSprachfamilie VALUES (3, 3, 7);
INSERT INTO Land_StandardSprachfamilie VALUES (4, 4, 41);
