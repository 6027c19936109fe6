-- The Quelmo garage door's components in the demo door catalogue: every kit code its bill of
-- materials lists that the earlier door scripts do not have, in the colours its rules ask for
-- (the tension-spring hardware, tracks, seals and cable sets, its own side bracket, handle, lock,
-- coupling, labels and manuals), with units, made-up prices and weights and margins; and tension
-- springs for the heavier leaves, so that every Quelmo garage door the window offers finds one. A
-- kit an earlier script already has in that colour is not added again. It runs after the door
-- catalogue and before the demo orders.
SET BAIL ON;

INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (36000, 'Гаражні ворота Quelmo: комплектуючі', '', '', 1, 0, 0.0, 1, 1, 0, 1, 0);

-- Kits.
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36001, 'Кронштейн нижній лівий для пружин розтягу TS417L', 'TS417L', '', 1, 0, 0.3, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TS417L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36002, 'Кронштейн нижній правий для пружин розтягу TS417R', 'TS417R', '', 1, 0, 0.3, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TS417R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36003, 'Кронштейн нижній боковий 422S', '422S', '', 1, 0, 0.35, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '422S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36004, 'Ручка-скоба 639BL, чорна', '639BL', '', 1, 7, 0.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '639BL' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36005, 'Замок ригельний KASTEL 5T, чорний', 'LCK KASTEL 5T', '', 1, 7, 0.9, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LCK KASTEL 5T' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36006, 'Комплект вертикальних направляючих для пружин розтягу RSCVL05Z', 'RSCVL05Z', '', 1, 0, 6.0, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL05Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36007, 'Комплект вертикальних направляючих для пружин розтягу RSCVL10Z', 'RSCVL10Z', '', 1, 0, 6.4, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL10Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36008, 'Комплект вертикальних направляючих для пружин розтягу RSCVL20Z', 'RSCVL20Z', '', 1, 0, 6.8, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL20Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36009, 'Комплект вертикальних направляючих для пружин розтягу RSCVL30Z', 'RSCVL30Z', '', 1, 0, 7.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL30Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36010, 'Комплект вертикальних направляючих для пружин розтягу RSCVL40Z', 'RSCVL40Z', '', 1, 0, 7.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL40Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36011, 'Комплект вертикальних направляючих для пружин розтягу RSCVL50Z', 'RSCVL50Z', '', 1, 0, 8.0, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL50Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36012, 'Комплект вертикальних направляючих для пружин розтягу RSCVL60Z', 'RSCVL60Z', '', 1, 0, 8.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL60Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36013, 'Комплект вертикальних направляючих для пружин розтягу RSCVL70Z', 'RSCVL70Z', '', 1, 0, 9.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL70Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36014, 'Комплект вертикальних направляючих для пружин розтягу RSCVL80Z', 'RSCVL80Z', '', 1, 0, 9.8, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL80Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36015, 'Комплект вертикальних направляючих для пружин розтягу RSCVL90Z', 'RSCVL90Z', '', 1, 0, 10.4, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVL90Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36016, 'Ущільнювач боковий 1088RC-2010, чорний', '1088RC-2010', '', 1, 7, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2010' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36017, 'Ущільнювач боковий 1088RC-2135, чорний', '1088RC-2135', '', 1, 7, 0.55, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2135' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36018, 'Ущільнювач боковий 1088RC-2260, чорний', '1088RC-2260', '', 1, 7, 0.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2260' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36019, 'Ущільнювач боковий 1088RC-2385, чорний', '1088RC-2385', '', 1, 7, 0.65, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2385' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36020, 'Ущільнювач боковий 1088RC-2510, чорний', '1088RC-2510', '', 1, 7, 0.7, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2510' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36021, 'Ущільнювач боковий 1088RC-2760, чорний', '1088RC-2760', '', 1, 7, 0.75, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-2760' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36022, 'Ущільнювач боковий 1088RC-3010, чорний', '1088RC-3010', '', 1, 7, 0.8, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-3010' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36023, 'Ущільнювач боковий 1088RC-3500, чорний', '1088RC-3500', '', 1, 7, 0.95, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-3500' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36024, 'Ущільнювач боковий 1088RC-4500, чорний', '1088RC-4500', '', 1, 7, 1.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-4500' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36025, 'Ущільнювач боковий 1088RC-5000, чорний', '1088RC-5000', '', 1, 7, 1.35, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-5000' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36026, 'Ущільнювач боковий 1088RC-6000, чорний', '1088RC-6000', '', 1, 7, 1.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088RC-6000' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36027, 'Муфта валу 706AN', '706AN', '', 1, 0, 0.8, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '706AN' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36028, 'Блок пружин розтягу лівий TST1PL', 'TST1PL', '', 1, 0, 0.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TST1PL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36029, 'Блок пружин розтягу правий TST1PR', 'TST1PR', '', 1, 0, 0.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TST1PR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36030, 'Комплект тросів K24-4800TS', 'K24-4800TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-4800TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36031, 'Комплект тросів K24-5000TS', 'K24-5000TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-5000TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36032, 'Комплект тросів K24-5250TS', 'K24-5250TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-5250TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36033, 'Комплект тросів K24-5500TS', 'K24-5500TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-5500TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36034, 'Комплект тросів K24-5750TS', 'K24-5750TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-5750TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36035, 'Комплект тросів K24-6000TS', 'K24-6000TS', '', 1, 0, 0.5, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'K24-6000TS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36036, 'Комплект кріплення пружин розтягу ACC', 'ACC', '', 1, 0, 0.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'ACC' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36037, 'Ролик тросовий 2603VLX', '2603VLX', '', 1, 0, 0.3, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2603VLX' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36038, 'Захисна труба пружини розтягу TSPBN', 'TSPBN', '', 1, 0, 0.15, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TSPBN' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36039, 'Наклейка LBL QEV 7035', 'LBL QEV 7035', '', 1, 0, 0.0, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL QEV 7035' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36040, 'Наклейка LBL QEV TECH', 'LBL QEV TECH', '', 1, 0, 0.0, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL QEV TECH' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36041, 'Наклейка LBL QEV ATNT', 'LBL QEV ATNT', '', 1, 0, 0.0, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL QEV ATNT' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36042, 'Інструкція з монтажу, стандартний підйом', 'QEV MNL NL', '', 1, 0, 0.05, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'QEV MNL NL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36043, 'Інструкція з монтажу, низький підйом', 'QEV MNL LHR', '', 1, 0, 0.05, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'QEV MNL LHR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36044, 'Інструкція користувача', 'QEV MNL', '', 1, 0, 0.05, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'QEV MNL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36045, 'Пружина розтягу TS 130', 'TS 130', '', 1, 0, 1.9, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TS 130' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36046, 'Пружина розтягу TS 160', 'TS 160', '', 1, 0, 2.2, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TS 160' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 36047, 'Пружина розтягу TS 220', 'TS 220', '', 1, 0, 2.6, 1, 0, 36000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'TS 220' AND kColor = 0);

-- Prices in the kits' own colours.
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.4 FROM kits WHERE kId = 36001;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.4 FROM kits WHERE kId = 36002;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.6 FROM kits WHERE kId = 36003;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.2 FROM kits WHERE kId = 36004;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 24.0 FROM kits WHERE kId = 36005;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 30.0 FROM kits WHERE kId = 36006;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 32.0 FROM kits WHERE kId = 36007;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 36008;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 36.0 FROM kits WHERE kId = 36009;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 36010;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 40.0 FROM kits WHERE kId = 36011;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 43.0 FROM kits WHERE kId = 36012;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 46.0 FROM kits WHERE kId = 36013;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 49.0 FROM kits WHERE kId = 36014;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 52.0 FROM kits WHERE kId = 36015;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.9 FROM kits WHERE kId = 36016;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.1 FROM kits WHERE kId = 36017;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.3 FROM kits WHERE kId = 36018;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 36019;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.7 FROM kits WHERE kId = 36020;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 5.1 FROM kits WHERE kId = 36021;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 5.5 FROM kits WHERE kId = 36022;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.3 FROM kits WHERE kId = 36023;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 8.0 FROM kits WHERE kId = 36024;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 8.8 FROM kits WHERE kId = 36025;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 10.4 FROM kits WHERE kId = 36026;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.5 FROM kits WHERE kId = 36027;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.5 FROM kits WHERE kId = 36028;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.5 FROM kits WHERE kId = 36029;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 11.0 FROM kits WHERE kId = 36030;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 11.4 FROM kits WHERE kId = 36031;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 11.8 FROM kits WHERE kId = 36032;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 12.2 FROM kits WHERE kId = 36033;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 12.6 FROM kits WHERE kId = 36034;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 13.0 FROM kits WHERE kId = 36035;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.4 FROM kits WHERE kId = 36036;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.9 FROM kits WHERE kId = 36037;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.2 FROM kits WHERE kId = 36038;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 36039;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 36040;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 36041;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 36042;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 36043;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 36044;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 30.0 FROM kits WHERE kId = 36045;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 36046;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 40.0 FROM kits WHERE kId = 36047;

-- Margins.
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36001;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36002;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36003;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36004;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36005;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36006;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36007;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36008;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36009;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36010;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36011;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36012;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36013;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36014;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36015;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36016;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36017;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36018;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36019;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36020;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36021;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36022;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36023;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36024;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36025;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36026;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36027;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36028;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36029;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36030;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36031;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36032;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36033;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36034;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36035;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36036;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36037;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36038;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36045;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36046;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 36047;

-- Tension springs by door height (mm) and leaf weight (kg) for the heavier leaves.
INSERT INTO gdTensionSprings (gdtsId, gdtsSpringCode, gdtsMinHeight, gdtsMaxHeight, gdtsMinWeight, gdtsMaxWeight, gdtsActive) VALUES (36001, 'TS 130', 1750, 2300, 90, 160, 1);
INSERT INTO gdTensionSprings (gdtsId, gdtsSpringCode, gdtsMinHeight, gdtsMaxHeight, gdtsMinWeight, gdtsMaxWeight, gdtsActive) VALUES (36002, 'TS 160', 2300, 2600, 120, 200, 1);
INSERT INTO gdTensionSprings (gdtsId, gdtsSpringCode, gdtsMinHeight, gdtsMaxHeight, gdtsMinWeight, gdtsMaxWeight, gdtsActive) VALUES (36003, 'TS 220', 1750, 2600, 160, 320, 1);

COMMIT;
