-- More RAL shades of the demo door catalogue, so that the door window's RAL lists show a range of
-- light and dark swatches (a light shade is written in black, a dark one in white), and one
-- retired shade that the lists leave out. Runs after the door catalogue.
SET BAIL ON;

INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (40, 'RAL 1013', 'перлинно-білий', 227, 217, 198, 1, 10);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (41, 'RAL 7035', 'світло-сірий', 197, 199, 196, 1, 11);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (42, 'RAL 7040', 'віконний сірий', 157, 161, 170, 1, 12);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (43, 'RAL 8017', 'шоколадно-коричневий', 69, 50, 46, 1, 13);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (44, 'RAL 6009', 'ялиновий зелений', 39, 53, 42, 1, 14);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (45, 'RAL 3004', 'пурпурно-червоний', 117, 21, 30, 1, 15);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (46, 'RAL 5011', 'сталевий синій', 35, 40, 52, 1, 16);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (47, 'RAL 1021', 'рапсовий жовтий', 243, 188, 0, 1, 17);
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (48, 'RAL 9010', 'чисто білий', 241, 236, 225, 1, 18);
-- Retired: no longer offered and drawn as no shade.
INSERT INTO ral (ralId, ralName, ralColorName, ralR, ralG, ralB, ralActive, ralPriority) VALUES (49, 'RAL 1019', 'сіро-бежевий', 164, 143, 122, 0, 19);

COMMIT;
