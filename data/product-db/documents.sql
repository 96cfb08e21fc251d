-- Documents (approvals, declarations, instructions, data sheets) and their files per language.
-- Dates are yyyy-mm-dd; a document without end of validity has none.
-- scale: DokumentNummer, Dokument

CREATE TABLE DokumentNummer (
  ID                             INTEGER PRIMARY KEY,
  Name                           TEXT NOT NULL,
  Typ_ID                         INTEGER NOT NULL REFERENCES DokumentTyp(ID),
  Standard_Land_Sprachfamilie_ID INTEGER REFERENCES Land_Sprachfamilie(ID),
  GueltigBis                     TEXT,
  GueltigVon                     TEXT,
  MoertelFamilie_ID              INTEGER REFERENCES MoertelFamilie(ID)
);

CREATE TABLE Dokument (
  ID                    INTEGER PRIMARY KEY,
  Name                  TEXT NOT NULL,
  Pfad                  TEXT NOT NULL,
  DokumentNummer_ID     INTEGER REFERENCES DokumentNummer(ID),
  Land_Sprachfamilie_ID INTEGER REFERENCES Land_Sprachfamilie(ID),
  Version               TEXT
);

INSERT INTO DokumentNummer VALUES (1, 'ETA-21/0101', 1, 1, '2026-03-14', '2021-03-15', NULL);
INSERT INTO DokumentNummer VALUES (2, 'ETA-21/0102', 1, 1, '2026-06-30', '2021-07-01', NULL);
INSERT INTO DokumentNummer VALUES (3, 'ETA-22/0200', 1, 1, '2027-01-31', '2022-02-01', 1);
INSERT INTO DokumentNummer VALUES (4, 'ESR-4100', 1, 10, '2025-12-31', '2023-01-01', NULL);
INSERT INTO DokumentNummer VALUES (5, 'ESR-4200', 1, 10, '2026-05-31', '2023-06-01', 2);
INSERT INTO DokumentNummer VALUES (6, 'DoP VBA-01', 6, 1, NULL, '2021-04-01', NULL);
INSERT INTO DokumentNummer VALUES (7, 'MPII VIM 500', 10, 9, NULL, '2022-02-01', 1);
INSERT INTO DokumentNummer VALUES (8, 'TDS VIM 500 Rebar', 13, 9, NULL, '2022-05-01', 1);

INSERT INTO Dokument VALUES (1, 'ETA-21_0101_de.pdf', 'eta/ETA-21_0101_de.pdf', 1, 1, '1.0');
INSERT INTO Dokument VALUES (2, 'ETA-21_0101_en.pdf', 'eta/ETA-21_0101_en.pdf', 1, 9, '1.0');
INSERT INTO Dokument VALUES (3, 'ETA-21_0101_fr.pdf', 'eta/ETA-21_0101_fr.pdf', 1, 6, '1.0');
INSERT INTO Dokument VALUES (4, 'ETA-21_0102_de.pdf', 'eta/ETA-21_0102_de.pdf', 2, 1, '1.1');
INSERT INTO Dokument VALUES (5, 'ETA-21_0102_en.pdf', 'eta/ETA-21_0102_en.pdf', 2, 9, '1.1');
INSERT INTO Dokument VALUES (6, 'ETA-22_0200_de.pdf', 'eta/ETA-22_0200_de.pdf', 3, 1, '2.0');
INSERT INTO Dokument VALUES (7, 'ETA-22_0200_en.pdf', 'eta/ETA-22_0200_en.pdf', 3, 9, '2.0');
INSERT INTO Dokument VALUES (8, 'ESR-4100.pdf', 'esr/ESR-4100.pdf', 4, 10, '2023-01');
INSERT INTO Dokument VALUES (9, 'ESR-4200.pdf', 'esr/ESR-4200.pdf', 5, 10, '2023-06');
INSERT INTO Dokument VALUES (10, 'DoP_VBA-01_de.pdf', 'dop/DoP_VBA-01_de.pdf', 6, 1, '1');
INSERT INTO Dokument VALUES (11, 'MPII_VIM500_en.pdf', 'mpii/MPII_VIM500_en.pdf', 7, 9, '3');
INSERT INTO Dokument VALUES (12, 'MPII_VIM500_it.pdf', 'mpii/MPII_VIM500_it.pdf', 7, 7, '3');
INSERT INTO Dokument VALUES (13, 'TDS_VIM500_Rebar_en.pdf', 'tds/TDS_VIM500_Rebar_en.pdf', 8, 9, '1');
INSERT INTO Dokument VALUES (14, 'Velk_general_terms.pdf', 'misc/Velk_general_terms.pdf', NULL, NULL, NULL);

-- The sample disclaimer printed at the end of every calculation report (doc/disclaimer/).
INSERT INTO DokumentNummer VALUES (90, 'Disclaimer', 14, 9, NULL, '2026-01-01', NULL);
INSERT INTO Dokument VALUES (90, 'Disclaimer_en.rtf', 'disclaimer/Disclaimer_en.rtf', 90, 9, '1');
