-- Documents of the rebar programme and their files per language (Land_Sprachfamilie 1 German,
-- 4 English). Type 14 is dtHaftungsausschluss (the disclaimer), 1 dtZulassung, 13
-- dtTechnischesDatenblatt. The data sheet exists in English only.
INSERT INTO DokumentNummer VALUES (1, 'Disclaimer Rebar Works', 14, 1, NULL, '2024-01-01', NULL);
INSERT INTO DokumentNummer VALUES (2, 'Disclaimer Rebar Works (old)', 14, 1, NULL, '2020-01-01', NULL);
INSERT INTO DokumentNummer VALUES (3, 'ETA-24/0310', 1, 1, '2029-05-31', '2024-06-01', NULL);
INSERT INTO DokumentNummer VALUES (4, 'TDS Rebar Mortar', 13, 4, NULL, '2024-03-01', NULL);
INSERT INTO Dokument VALUES (1, 'Haftungsausschluss_Rebar_de.pdf', 'disclaimer/Haftungsausschluss_Rebar_de.pdf', 1, 1, '1');
INSERT INTO Dokument VALUES (2, 'Disclaimer_Rebar_en.pdf', 'disclaimer/Disclaimer_Rebar_en.pdf', 1, 4, '1');
INSERT INTO Dokument VALUES (3, 'Disclaimer_Rebar_old_en.pdf', 'disclaimer/Disclaimer_Rebar_old_en.pdf', 2, 4, '0');
INSERT INTO Dokument VALUES (4, 'ETA-24_0310_de.pdf', 'eta/ETA-24_0310_de.pdf', 3, 1, '1.0');
INSERT INTO Dokument VALUES (5, 'TDS_Rebar_Mortar_en.pdf', 'tds/TDS_Rebar_Mortar_en.pdf', 4, 4, '2');
INSERT INTO Dokument VALUES (6, 'TDS_Rebar_Mortar_en_2.pdf', 'tds/TDS_Rebar_Mortar_en_2.pdf', 4, 4, '2');
