-- The industrial doors of the demo door catalogue: every component the industrial builder of
-- both brands lists (a kit is added only where the catalogue does not hold that code and colour
-- yet), the drum centres the bearing plates are chosen by, and the shaft heights the cables are
-- cut by, for every lift type of both brands. Made-up prices and weights. It runs after the door
-- catalogue and the springs and drums, and before the demo orders.
SET BAIL ON;

-- Kit group of the industrial components (kits from 9401).
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (9400, 'Промислові ворота: комплектуючі', '', '', 1, 0, 0.0, 1, 1, 0, 1, 0);

INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9401, 'Торцева заглушка панелі 500 вузька ліва', '40TM500L', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM500L' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9401, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TM500L' AND kColor = 0 ORDER BY kId), '40TM500L', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TM500L' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9402, 'Торцева заглушка панелі 500 вузька права', '40TM500R', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM500R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9402, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TM500R' AND kColor = 0 ORDER BY kId), '40TM500R', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TM500R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9403, 'Торцева заглушка панелі 500 широка ліва', '40TL500L', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL500L' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9403, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TL500L' AND kColor = 0 ORDER BY kId), '40TL500L', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TL500L' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9404, 'Торцева заглушка панелі 500 широка права', '40TL500R', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL500R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9404, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TL500R' AND kColor = 0 ORDER BY kId), '40TL500R', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TL500R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9405, 'Торцева заглушка панелі 610 вузька ліва', '40TM610L', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM610L' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9405, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TM610L' AND kColor = 0 ORDER BY kId), '40TM610L', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TM610L' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9406, 'Торцева заглушка панелі 610 вузька права', '40TM610R', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM610R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9406, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TM610R' AND kColor = 0 ORDER BY kId), '40TM610R', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TM610R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9407, 'Торцева заглушка панелі 610 широка ліва', '40TL610L', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL610L' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9407, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TL610L' AND kColor = 0 ORDER BY kId), '40TL610L', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TL610L' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9408, 'Торцева заглушка панелі 610 широка права', '40TL610R', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL610R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9408, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40TL610R' AND kColor = 0 ORDER BY kId), '40TL610R', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40TL610R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9409, 'Профіль полотна 1038', '1038-6090', '', 2, 0, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038-6090' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9409, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1038-6090' AND kColor = 0 ORDER BY kId), '1038-6090', 0, 4.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1038-6090' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9410, 'Профіль полотна 1038H', '1038H6090', '', 2, 0, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038H6090' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9410, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1038H6090' AND kColor = 0 ORDER BY kId), '1038H6090', 0, 4.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1038H6090' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9411, 'Профіль полотна 1030L', '1030L-S6090', '', 2, 0, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1030L-S6090' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9411, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1030L-S6090' AND kColor = 0 ORDER BY kId), '1030L-S6090', 0, 4.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1030L-S6090' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9412, 'Профіль полотна 1031RES', '1031RES-6090', '', 2, 0, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1031RES-6090' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9412, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1031RES-6090' AND kColor = 0 ORDER BY kId), '1031RES-6090', 0, 4.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1031RES-6090' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9413, 'Профіль полотна 1038BL', '1038BL-6100', '', 2, 7, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038BL-6100' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9413, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1038BL-6100' AND kColor = 7 ORDER BY kId), '1038BL-6100', 7, 4.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1038BL-6100' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9414, 'Ущільнювач нижній 1035', '1035', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9414, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1035' AND kColor = 7 ORDER BY kId), '1035', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1035' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9415, 'Ущільнювач нижній 1035F', '1035F', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035F' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9415, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1035F' AND kColor = 7 ORDER BY kId), '1035F', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1035F' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9416, 'Ущільнювач нижній 1035SR', '1035SR', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035SR' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9416, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1035SR' AND kColor = 7 ORDER BY kId), '1035SR', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1035SR' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9417, 'Ущільнювач нижній 1039', '1039', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1039' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9417, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1039' AND kColor = 7 ORDER BY kId), '1039', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1039' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9418, 'Ущільнювач нижній 1035RES', '1035RES', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035RES' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9418, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1035RES' AND kColor = 7 ORDER BY kId), '1035RES', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1035RES' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9419, 'Ущільнювач нижній 1039-52', '1039-52', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1039-52' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9419, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1039-52' AND kColor = 7 ORDER BY kId), '1039-52', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1039-52' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9420, 'Ущільнювач нижній 3103', '3103', '', 2, 7, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3103' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9420, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3103' AND kColor = 7 ORDER BY kId), '3103', 7, 2.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3103' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9421, 'Завіса бокова 415RZ', '415RZ', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '415RZ' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9421, (SELECT FIRST 1 kId FROM kits WHERE kCode = '415RZ' AND kColor = 0 ORDER BY kId), '415RZ', 0, 1.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '415RZ' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9422, 'Завіса бокова 415CZ', '415CZ', '', 1, 0, 0.12, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '415CZ' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9422, (SELECT FIRST 1 kId FROM kits WHERE kCode = '415CZ' AND kColor = 0 ORDER BY kId), '415CZ', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '415CZ' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9423, 'Завіса проміжна 420RZ10R', '420RZ10R', '', 1, 0, 0.15, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '420RZ10R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9423, (SELECT FIRST 1 kId FROM kits WHERE kCode = '420RZ10R' AND kColor = 0 ORDER BY kId), '420RZ10R', 0, 1.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '420RZ10R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9424, 'Завіса одинарна 450SZ', '450SZ', '', 1, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '450SZ' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9424, (SELECT FIRST 1 kId FROM kits WHERE kCode = '450SZ' AND kColor = 0 ORDER BY kId), '450SZ', 0, 0.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '450SZ' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9425, 'Завіса подвійна 447DOUB', '447DOUB', '', 1, 0, 0.09, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '447DOUB' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9425, (SELECT FIRST 1 kId FROM kits WHERE kCode = '447DOUB' AND kColor = 0 ORDER BY kId), '447DOUB', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '447DOUB' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9426, 'Завіса середня 420HZ10R', '420HZ10R', '', 1, 0, 0.15, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '420HZ10R' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9426, (SELECT FIRST 1 kId FROM kits WHERE kCode = '420HZ10R' AND kColor = 0 ORDER BY kId), '420HZ10R', 0, 1.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '420HZ10R' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9427, 'Ролик 574SSH нержавіючий', '574SSH', '', 1, 0, 0.16, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '574SSH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9427, (SELECT FIRST 1 kId FROM kits WHERE kCode = '574SSH' AND kColor = 0 ORDER BY kId), '574SSH', 0, 2.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '574SSH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9428, 'Ролик 575SSH нержавіючий', '575SSH', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '575SSH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9428, (SELECT FIRST 1 kId FROM kits WHERE kCode = '575SSH' AND kColor = 0 ORDER BY kId), '575SSH', 0, 2.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '575SSH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9429, 'Ролик 574RES', '574RES', '', 1, 0, 0.16, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '574RES' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9429, (SELECT FIRST 1 kId FROM kits WHERE kCode = '574RES' AND kColor = 0 ORDER BY kId), '574RES', 0, 1.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '574RES' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9430, 'Ролик 575-100', '575-100', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '575-100' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9430, (SELECT FIRST 1 kId FROM kits WHERE kCode = '575-100' AND kColor = 0 ORDER BY kId), '575-100', 0, 1.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '575-100' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9431, 'Тримач ролика лівий 686TL', '686TL', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '686TL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9431, (SELECT FIRST 1 kId FROM kits WHERE kCode = '686TL' AND kColor = 0 ORDER BY kId), '686TL', 0, 3.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '686TL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9432, 'Тримач ролика правий 686TR', '686TR', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '686TR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9432, (SELECT FIRST 1 kId FROM kits WHERE kCode = '686TR' AND kColor = 0 ORDER BY kId), '686TR', 0, 3.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '686TR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9433, 'Кронштейн нижній 428TAI-S', '428TAI-S', '', 1, 0, 0.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '428TAI-S' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9433, (SELECT FIRST 1 kId FROM kits WHERE kCode = '428TAI-S' AND kColor = 0 ORDER BY kId), '428TAI-S', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '428TAI-S' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9434, 'Кронштейн нижній 444', '444', '', 1, 0, 0.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '444' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9434, (SELECT FIRST 1 kId FROM kits WHERE kCode = '444' AND kColor = 0 ORDER BY kId), '444', 0, 3.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '444' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9435, 'Кронштейн нижній 440-600', '440-600', '', 1, 0, 0.8, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '440-600' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9435, (SELECT FIRST 1 kId FROM kits WHERE kCode = '440-600' AND kColor = 0 ORDER BY kId), '440-600', 0, 4.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '440-600' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9436, 'Кронштейн нижній 440S', '440S', '', 1, 0, 0.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '440S' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9436, (SELECT FIRST 1 kId FROM kits WHERE kCode = '440S' AND kColor = 0 ORDER BY kId), '440S', 0, 4.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '440S' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9437, 'Ручка 640T', '640T', '', 1, 7, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '640T' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9437, (SELECT FIRST 1 kId FROM kits WHERE kCode = '640T' AND kColor = 7 ORDER BY kId), '640T', 7, 6.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '640T' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9438, 'Замок ригельний 669S', '669S', '', 1, 7, 0.5, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '669S' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9438, (SELECT FIRST 1 kId FROM kits WHERE kCode = '669S' AND kColor = 7 ORDER BY kId), '669S', 7, 14.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '669S' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9439, 'Циліндр замка C60-4505-1', 'C60-4505-1', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'C60-4505-1' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9439, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'C60-4505-1' AND kColor = 0 ORDER BY kId), 'C60-4505-1', 0, 8.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'C60-4505-1' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9440, 'Засув 200EKO', '200EKO', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '200EKO' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9440, (SELECT FIRST 1 kId FROM kits WHERE kCode = '200EKO' AND kColor = 0 ORDER BY kId), '200EKO', 0, 3.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '200EKO' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9441, 'Набір комутаційний OSE-KIT-BS', 'OSE-KIT-BS', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'OSE-KIT-BS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9441, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'OSE-KIT-BS' AND kColor = 0 ORDER BY kId), 'OSE-KIT-BS', 0, 38.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'OSE-KIT-BS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9442, 'Захист від піддомкачування 440LOCK', '440LOCK', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '440LOCK' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9442, (SELECT FIRST 1 kId FROM kits WHERE kCode = '440LOCK' AND kColor = 0 ORDER BY kId), '440LOCK', 0, 16.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '440LOCK' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9443, 'Ланцюговий редуктор 725V', '725V', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '725V' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9443, (SELECT FIRST 1 kId FROM kits WHERE kCode = '725V' AND kColor = 0 ORDER BY kId), '725V', 0, 95.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '725V' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9444, 'Ланцюг редуктора 723A25', '723A25', '', 2, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '723A25' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9444, (SELECT FIRST 1 kId FROM kits WHERE kCode = '723A25' AND kColor = 0 ORDER BY kId), '723A25', 0, 3.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '723A25' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9445, 'Направляюча вертикальна 2583 мм', '9VL-H2583', '', 1, 0, 4.13, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H2583' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9445, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H2583' AND kColor = 0 ORDER BY kId), '9VL-H2583', 0, 15.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H2583' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9446, 'Направляюча вертикальна 3420 мм', '9VL-H3420', '', 1, 0, 5.47, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H3420' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9446, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H3420' AND kColor = 0 ORDER BY kId), '9VL-H3420', 0, 20.52 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H3420' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9447, 'Направляюча вертикальна 3985 мм', '9VL-H3985', '', 1, 0, 6.38, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H3985' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9447, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H3985' AND kColor = 0 ORDER BY kId), '9VL-H3985', 0, 23.91 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H3985' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9448, 'Направляюча вертикальна 4550 мм', '9VL-H4550', '', 1, 0, 7.28, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H4550' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9448, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H4550' AND kColor = 0 ORDER BY kId), '9VL-H4550', 0, 27.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H4550' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9449, 'Направляюча вертикальна 5115 мм', '9VL-H5115', '', 1, 0, 8.18, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H5115' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9449, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H5115' AND kColor = 0 ORDER BY kId), '9VL-H5115', 0, 30.69 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H5115' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9450, 'Направляюча вертикальна 5680 мм', '9VL-H5680', '', 1, 0, 9.09, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H5680' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9450, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H5680' AND kColor = 0 ORDER BY kId), '9VL-H5680', 0, 34.08 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H5680' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9451, 'Направляюча вертикальна 6245 мм', '9VL-H6245', '', 1, 0, 9.99, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H6245' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9451, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H6245' AND kColor = 0 ORDER BY kId), '9VL-H6245', 0, 37.47 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H6245' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9452, 'Направляюча вертикальна 6810 мм', '9VL-H6810', '', 1, 0, 10.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H6810' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9452, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H6810' AND kColor = 0 ORDER BY kId), '9VL-H6810', 0, 40.86 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H6810' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9453, 'Направляюча вертикальна 7375 мм', '9VL-H7375', '', 1, 0, 11.8, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '9VL-H7375' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9453, (SELECT FIRST 1 kId FROM kits WHERE kCode = '9VL-H7375' AND kColor = 0 ORDER BY kId), '9VL-H7375', 0, 44.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '9VL-H7375' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9454, 'Направляюча горизонтальна 1160 мм', '2V-H1160', '', 1, 0, 1.62, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H1160' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9454, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H1160' AND kColor = 0 ORDER BY kId), '2V-H1160', 0, 6.38 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H1160' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9455, 'Направляюча горизонтальна 1725 мм', '2V-H1725', '', 1, 0, 2.42, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H1725' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9455, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H1725' AND kColor = 0 ORDER BY kId), '2V-H1725', 0, 9.49 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H1725' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9456, 'Направляюча горизонтальна 2290 мм', '2V-H2290', '', 1, 0, 3.21, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H2290' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9456, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H2290' AND kColor = 0 ORDER BY kId), '2V-H2290', 0, 12.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H2290' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9457, 'Направляюча горизонтальна 2855 мм', '2V-H2855', '', 1, 0, 4.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H2855' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9457, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H2855' AND kColor = 0 ORDER BY kId), '2V-H2855', 0, 15.7 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H2855' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9458, 'Направляюча горизонтальна 3420 мм', '2V-H3420', '', 1, 0, 4.79, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H3420' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9458, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H3420' AND kColor = 0 ORDER BY kId), '2V-H3420', 0, 18.81 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H3420' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9459, 'Направляюча горизонтальна 3985 мм', '2V-H3985', '', 1, 0, 5.58, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H3985' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9459, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H3985' AND kColor = 0 ORDER BY kId), '2V-H3985', 0, 21.92 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H3985' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9460, 'Направляюча горизонтальна 4550 мм', '2V-H4550', '', 1, 0, 6.37, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H4550' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9460, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H4550' AND kColor = 0 ORDER BY kId), '2V-H4550', 0, 25.02 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H4550' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9461, 'Направляюча горизонтальна 5115 мм', '2V-H5115', '', 1, 0, 7.16, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H5115' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9461, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H5115' AND kColor = 0 ORDER BY kId), '2V-H5115', 0, 28.13 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H5115' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9462, 'Направляюча горизонтальна 5680 мм', '2V-H5680', '', 1, 0, 7.95, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H5680' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9462, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H5680' AND kColor = 0 ORDER BY kId), '2V-H5680', 0, 31.24 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H5680' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9463, 'Направляюча горизонтальна 6245 мм', '2V-H6245', '', 1, 0, 8.74, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H6245' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9463, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H6245' AND kColor = 0 ORDER BY kId), '2V-H6245', 0, 34.35 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H6245' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9464, 'Направляюча горизонтальна 6810 мм', '2V-H6810', '', 1, 0, 9.53, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2V-H6810' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9464, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2V-H6810' AND kColor = 0 ORDER BY kId), '2V-H6810', 0, 37.45 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2V-H6810' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9465, 'Профіль підвісу посилений 3500 мм', '5C3500', '', 1, 0, 7.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C3500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9465, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C3500' AND kColor = 0 ORDER BY kId), '5C3500', 0, 24.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C3500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9466, 'Профіль підвісу посилений 3750 мм', '5C3750', '', 1, 0, 8.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C3750' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9466, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C3750' AND kColor = 0 ORDER BY kId), '5C3750', 0, 26.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C3750' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9467, 'Профіль підвісу посилений 4000 мм', '5C4000', '', 1, 0, 8.8, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C4000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9467, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C4000' AND kColor = 0 ORDER BY kId), '5C4000', 0, 28.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C4000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9468, 'Профіль підвісу посилений 4250 мм', '5C4250', '', 1, 0, 9.35, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C4250' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9468, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C4250' AND kColor = 0 ORDER BY kId), '5C4250', 0, 29.75 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C4250' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9469, 'Профіль підвісу посилений 4500 мм', '5C4500', '', 1, 0, 9.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C4500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9469, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C4500' AND kColor = 0 ORDER BY kId), '5C4500', 0, 31.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C4500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9470, 'Профіль підвісу посилений 4750 мм', '5C4750', '', 1, 0, 10.45, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C4750' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9470, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C4750' AND kColor = 0 ORDER BY kId), '5C4750', 0, 33.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C4750' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9471, 'Профіль підвісу посилений 5000 мм', '5C5000', '', 1, 0, 11.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C5000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9471, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C5000' AND kColor = 0 ORDER BY kId), '5C5000', 0, 35.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C5000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9472, 'Профіль підвісу посилений 5500 мм', '5C5500', '', 1, 0, 12.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C5500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9472, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C5500' AND kColor = 0 ORDER BY kId), '5C5500', 0, 38.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C5500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9473, 'Профіль підвісу посилений 6000 мм', '5C6000', '', 1, 0, 13.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C6000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9473, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C6000' AND kColor = 0 ORDER BY kId), '5C6000', 0, 42.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C6000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9474, 'Профіль підвісу посилений 6500 мм', '5C6500', '', 1, 0, 14.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C6500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9474, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C6500' AND kColor = 0 ORDER BY kId), '5C6500', 0, 45.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C6500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9475, 'Профіль підвісу посилений 7500 мм', '5C7500', '', 1, 0, 16.5, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '5C7500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9475, (SELECT FIRST 1 kId FROM kits WHERE kCode = '5C7500' AND kColor = 0 ORDER BY kId), '5C7500', 0, 52.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '5C7500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9476, 'Профіль підвісу 1850 мм', '215C-H1850', '', 1, 0, 2.78, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H1850' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9476, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H1850' AND kColor = 0 ORDER BY kId), '215C-H1850', 0, 8.33 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H1850' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9477, 'Профіль підвісу 2415 мм', '215C-H2415', '', 1, 0, 3.62, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H2415' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9477, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H2415' AND kColor = 0 ORDER BY kId), '215C-H2415', 0, 10.87 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H2415' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9478, 'Профіль підвісу 2980 мм', '215C-H2980', '', 1, 0, 4.47, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H2980' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9478, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H2980' AND kColor = 0 ORDER BY kId), '215C-H2980', 0, 13.41 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H2980' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9479, 'Профіль підвісу 3545 мм', '215C-H3545', '', 1, 0, 5.32, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H3545' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9479, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H3545' AND kColor = 0 ORDER BY kId), '215C-H3545', 0, 15.95 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H3545' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9480, 'Профіль підвісу 4110 мм', '215C-H4110', '', 1, 0, 6.17, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H4110' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9480, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H4110' AND kColor = 0 ORDER BY kId), '215C-H4110', 0, 18.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H4110' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9481, 'Профіль підвісу 4675 мм', '215C-H4675', '', 1, 0, 7.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H4675' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9481, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H4675' AND kColor = 0 ORDER BY kId), '215C-H4675', 0, 21.04 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H4675' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9482, 'Профіль підвісу 5240 мм', '215C-H5240', '', 1, 0, 7.86, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H5240' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9482, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H5240' AND kColor = 0 ORDER BY kId), '215C-H5240', 0, 23.58 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H5240' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9483, 'Профіль підвісу 5805 мм', '215C-H5805', '', 1, 0, 8.71, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H5805' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9483, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H5805' AND kColor = 0 ORDER BY kId), '215C-H5805', 0, 26.12 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H5805' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9484, 'Профіль підвісу 6370 мм', '215C-H6370', '', 1, 0, 9.55, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H6370' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9484, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H6370' AND kColor = 0 ORDER BY kId), '215C-H6370', 0, 28.66 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H6370' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9485, 'Профіль підвісу 6935 мм', '215C-H6935', '', 1, 0, 10.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H6935' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9485, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H6935' AND kColor = 0 ORDER BY kId), '215C-H6935', 0, 31.21 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H6935' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9486, 'Профіль підвісу 7500 мм', '215C-H7500', '', 1, 0, 11.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H7500' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9486, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H7500' AND kColor = 0 ORDER BY kId), '215C-H7500', 0, 33.75 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H7500' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9487, 'Профіль підвісу 9150 мм', '215C-H9150', '', 1, 0, 13.73, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-H9150' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9487, (SELECT FIRST 1 kId FROM kits WHERE kCode = '215C-H9150' AND kColor = 0 ORDER BY kId), '215C-H9150', 0, 41.18 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '215C-H9150' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9488, 'Підвіс направляючої 806H', '806H', '', 1, 0, 0.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '806H' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9488, (SELECT FIRST 1 kId FROM kits WHERE kCode = '806H' AND kColor = 0 ORDER BY kId), '806H', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '806H' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9489, 'Підвіс направляючої 811H', '811H', '', 1, 0, 0.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '811H' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9489, (SELECT FIRST 1 kId FROM kits WHERE kCode = '811H' AND kColor = 0 ORDER BY kId), '811H', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '811H' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9490, 'Підвіс направляючої 814H', '814H', '', 1, 0, 0.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '814H' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9490, (SELECT FIRST 1 kId FROM kits WHERE kCode = '814H' AND kColor = 0 ORDER BY kId), '814H', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '814H' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9491, 'Підвіс направляючої 817H', '817H', '', 1, 0, 0.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '817H' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9491, (SELECT FIRST 1 kId FROM kits WHERE kCode = '817H' AND kColor = 0 ORDER BY kId), '817H', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '817H' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9492, 'Підвіс направляючої 820H', '820H', '', 1, 0, 0.25, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '820H' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9492, (SELECT FIRST 1 kId FROM kits WHERE kCode = '820H' AND kColor = 0 ORDER BY kId), '820H', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '820H' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9493, 'Кутник з''єднувальний 2G380A0', '2G380A0', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A0' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9493, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A0' AND kColor = 0 ORDER BY kId), '2G380A0', 0, 2.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A0' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9494, 'Кутник з''єднувальний 5 градусів', '2G380A5', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A5' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9494, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A5' AND kColor = 0 ORDER BY kId), '2G380A5', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A5' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9495, 'Кутник з''єднувальний 10 градусів', '2G380A10', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A10' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9495, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A10' AND kColor = 0 ORDER BY kId), '2G380A10', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A10' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9496, 'Кутник з''єднувальний 15 градусів', '2G380A15', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A15' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9496, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A15' AND kColor = 0 ORDER BY kId), '2G380A15', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A15' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9497, 'Кутник з''єднувальний 20 градусів', '2G380A20', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A20' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9497, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A20' AND kColor = 0 ORDER BY kId), '2G380A20', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A20' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9498, 'Кутник з''єднувальний 25 градусів', '2G380A25', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A25' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9498, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A25' AND kColor = 0 ORDER BY kId), '2G380A25', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A25' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9499, 'Кутник з''єднувальний 30 градусів', '2G380A30', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A30' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9499, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A30' AND kColor = 0 ORDER BY kId), '2G380A30', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A30' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9500, 'Кутник з''єднувальний 35 градусів', '2G380A35', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A35' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9500, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A35' AND kColor = 0 ORDER BY kId), '2G380A35', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A35' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9501, 'Кутник з''єднувальний 40 градусів', '2G380A40', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A40' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9501, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A40' AND kColor = 0 ORDER BY kId), '2G380A40', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A40' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9502, 'Кутник з''єднувальний 45 градусів', '2G380A45', '', 1, 0, 0.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2G380A45' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9502, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2G380A45' AND kColor = 0 ORDER BY kId), '2G380A45', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2G380A45' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9503, 'Кронштейн 870CH', '870CH', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '870CH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9503, (SELECT FIRST 1 kId FROM kits WHERE kCode = '870CH' AND kColor = 0 ORDER BY kId), '870CH', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '870CH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9504, 'Кронштейн 870VRLH', '870VRLH', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '870VRLH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9504, (SELECT FIRST 1 kId FROM kits WHERE kCode = '870VRLH' AND kColor = 0 ORDER BY kId), '870VRLH', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '870VRLH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9505, 'Кронштейн 870VH', '870VH', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '870VH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9505, (SELECT FIRST 1 kId FROM kits WHERE kCode = '870VH' AND kColor = 0 ORDER BY kId), '870VH', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '870VH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9506, 'Кронштейн 870H11', '870H11', '', 1, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '870H11' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9506, (SELECT FIRST 1 kId FROM kits WHERE kCode = '870H11' AND kColor = 0 ORDER BY kId), '870H11', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '870H11' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9507, 'Профіль перемички 1088I', '1088I', '', 2, 7, 0.8, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1088I' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9507, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1088I' AND kColor = 7 ORDER BY kId), '1088I', 7, 3.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1088I' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9508, 'Профіль перемички 1036-36', '1036-36', '', 2, 7, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1036-36' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9508, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1036-36' AND kColor = 7 ORDER BY kId), '1036-36', 7, 3.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1036-36' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9509, 'Ущільнювач перемички 915VS-E6490', '915VS-E6490', '', 2, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '915VS-E6490' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9509, (SELECT FIRST 1 kId FROM kits WHERE kCode = '915VS-E6490' AND kColor = 0 ORDER BY kId), '915VS-E6490', 0, 2.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '915VS-E6490' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9510, 'Кронштейн перемички 2602', '2602', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2602' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9510, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2602' AND kColor = 0 ORDER BY kId), '2602', 0, 1.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2602' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9511, 'Кронштейн бічний 719C', '719C', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '719C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9511, (SELECT FIRST 1 kId FROM kits WHERE kCode = '719C' AND kColor = 0 ORDER BY kId), '719C', 0, 2.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '719C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9512, 'Кронштейн бічний 718C', '718C', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '718C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9512, (SELECT FIRST 1 kId FROM kits WHERE kCode = '718C' AND kColor = 0 ORDER BY kId), '718C', 0, 2.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '718C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9513, 'Кронштейн бічний 718EPS', '718EPS', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '718EPS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9513, (SELECT FIRST 1 kId FROM kits WHERE kCode = '718EPS' AND kColor = 0 ORDER BY kId), '718EPS', 0, 2.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '718EPS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9514, 'Пластина кріплення 2101S', '2101S', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2101S' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9514, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2101S' AND kColor = 0 ORDER BY kId), '2101S', 0, 1.7 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2101S' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9515, 'Кронштейн 686C', '686C', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '686C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9515, (SELECT FIRST 1 kId FROM kits WHERE kCode = '686C' AND kColor = 0 ORDER BY kId), '686C', 0, 2.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '686C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9516, 'Вал 699-6000Z', '699-6000Z', '', 2, 0, 3.9, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '699-6000Z' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9516, (SELECT FIRST 1 kId FROM kits WHERE kCode = '699-6000Z' AND kColor = 0 ORDER BY kId), '699-6000Z', 0, 14.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '699-6000Z' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9517, 'Вал 702-6000Z', '702-6000Z', '', 2, 0, 3.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '702-6000Z' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9517, (SELECT FIRST 1 kId FROM kits WHERE kCode = '702-6000Z' AND kColor = 0 ORDER BY kId), '702-6000Z', 0, 11.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '702-6000Z' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9518, 'Вал 705GB-6000', '705GB-6000', '', 2, 0, 2.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '705GB-6000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9518, (SELECT FIRST 1 kId FROM kits WHERE kCode = '705GB-6000' AND kColor = 0 ORDER BY kId), '705GB-6000', 0, 8.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '705GB-6000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9519, 'Вал приводний 60K403-6000', '60K403-6000', '', 2, 0, 2.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '60K403-6000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9519, (SELECT FIRST 1 kId FROM kits WHERE kCode = '60K403-6000' AND kColor = 0 ORDER BY kId), '60K403-6000', 0, 9.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '60K403-6000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9520, 'Вал приводний 80K-6000', '80K-6000', '', 2, 0, 2.8, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '80K-6000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9520, (SELECT FIRST 1 kId FROM kits WHERE kCode = '80K-6000' AND kColor = 0 ORDER BY kId), '80K-6000', 0, 10.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '80K-6000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9521, 'Вал приводний 80K-2-6000', '80K-2-6000', '', 2, 0, 3.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '80K-2-6000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9521, (SELECT FIRST 1 kId FROM kits WHERE kCode = '80K-2-6000' AND kColor = 0 ORDER BY kId), '80K-2-6000', 0, 11.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '80K-2-6000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9522, 'Вал приводний 100K-7000', '100K-7000', '', 2, 0, 3.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '100K-7000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9522, (SELECT FIRST 1 kId FROM kits WHERE kCode = '100K-7000' AND kColor = 0 ORDER BY kId), '100K-7000', 0, 13.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '100K-7000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9523, 'Вал приводний 120K-2-9000', '120K-2-9000', '', 2, 0, 4.4, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '120K-2-9000' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9523, (SELECT FIRST 1 kId FROM kits WHERE kCode = '120K-2-9000' AND kColor = 0 ORDER BY kId), '120K-2-9000', 0, 16.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '120K-2-9000' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9524, 'Муфта вала 708S90', '708S90', '', 1, 0, 0.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '708S90' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9524, (SELECT FIRST 1 kId FROM kits WHERE kCode = '708S90' AND kColor = 0 ORDER BY kId), '708S90', 0, 6.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '708S90' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9525, 'Муфта вала 708S120', '708S120', '', 1, 0, 0.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '708S120' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9525, (SELECT FIRST 1 kId FROM kits WHERE kCode = '708S120' AND kColor = 0 ORDER BY kId), '708S120', 0, 6.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '708S120' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9526, 'Муфта вала 704ST', '704ST', '', 1, 0, 0.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '704ST' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9526, (SELECT FIRST 1 kId FROM kits WHERE kCode = '704ST' AND kColor = 0 ORDER BY kId), '704ST', 0, 6.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '704ST' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9527, 'Муфта вала 705-125', '705-125', '', 1, 0, 0.6, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '705-125' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9527, (SELECT FIRST 1 kId FROM kits WHERE kCode = '705-125' AND kColor = 0 ORDER BY kId), '705-125', 0, 6.0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '705-125' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9528, 'Опора вала 568SL', '568SL', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568SL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9528, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568SL' AND kColor = 0 ORDER BY kId), '568SL', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568SL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9529, 'Опора вала 568ML', '568ML', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568ML' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9529, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568ML' AND kColor = 0 ORDER BY kId), '568ML', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568ML' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9530, 'Опора вала 568SR', '568SR', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568SR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9530, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568SR' AND kColor = 0 ORDER BY kId), '568SR', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568SR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9531, 'Опора вала 568MR', '568MR', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568MR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9531, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568MR' AND kColor = 0 ORDER BY kId), '568MR', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568MR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9532, 'Опора вала 3086S', '3086S', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3086S' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9532, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3086S' AND kColor = 0 ORDER BY kId), '3086S', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3086S' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9533, 'Опора вала 3111FL', '3111FL', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3111FL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9533, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3111FL' AND kColor = 0 ORDER BY kId), '3111FL', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3111FL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9534, 'Опора вала 3127FL', '3127FL', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3127FL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9534, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3127FL' AND kColor = 0 ORDER BY kId), '3127FL', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3127FL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9535, 'Опора вала 3152FL', '3152FL', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3152FL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9535, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3152FL' AND kColor = 0 ORDER BY kId), '3152FL', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3152FL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9536, 'Опора вала 3111FR', '3111FR', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3111FR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9536, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3111FR' AND kColor = 0 ORDER BY kId), '3111FR', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3111FR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9537, 'Опора вала 3127FR', '3127FR', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3127FR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9537, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3127FR' AND kColor = 0 ORDER BY kId), '3127FR', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3127FR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9538, 'Опора вала 3152FR', '3152FR', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3152FR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9538, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3152FR' AND kColor = 0 ORDER BY kId), '3152FR', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3152FR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9539, 'Опора вала 320-4', '320-4', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '320-4' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9539, (SELECT FIRST 1 kId FROM kits WHERE kCode = '320-4' AND kColor = 0 ORDER BY kId), '320-4', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '320-4' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9540, 'Опора вала 317-4N', '317-4N', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '317-4N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9540, (SELECT FIRST 1 kId FROM kits WHERE kCode = '317-4N' AND kColor = 0 ORDER BY kId), '317-4N', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '317-4N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9541, 'Опора вала 318-4N', '318-4N', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '318-4N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9541, (SELECT FIRST 1 kId FROM kits WHERE kCode = '318-4N' AND kColor = 0 ORDER BY kId), '318-4N', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '318-4N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9542, 'Опора вала 315-4N', '315-4N', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '315-4N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9542, (SELECT FIRST 1 kId FROM kits WHERE kCode = '315-4N' AND kColor = 0 ORDER BY kId), '315-4N', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '315-4N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9543, 'Опора вала 316-4N', '316-4N', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '316-4N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9543, (SELECT FIRST 1 kId FROM kits WHERE kCode = '316-4N' AND kColor = 0 ORDER BY kId), '316-4N', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '316-4N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9544, 'Опора вала 3086C', '3086C', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3086C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9544, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3086C' AND kColor = 0 ORDER BY kId), '3086C', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3086C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9545, 'Опора вала 3111C', '3111C', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3111C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9545, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3111C' AND kColor = 0 ORDER BY kId), '3111C', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3111C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9546, 'Опора вала 3127C', '3127C', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3127C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9546, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3127C' AND kColor = 0 ORDER BY kId), '3127C', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3127C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9547, 'Опора вала 3152C', '3152C', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3152C' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9547, (SELECT FIRST 1 kId FROM kits WHERE kCode = '3152C' AND kColor = 0 ORDER BY kId), '3152C', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '3152C' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9548, 'Опора вала USA8L', 'USA8L', '', 1, 0, 0.7, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'USA8L' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9548, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'USA8L' AND kColor = 0 ORDER BY kId), 'USA8L', 0, 5.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'USA8L' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9549, 'Кронштейн кріплення 1026N1B', '1026N1B', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1026N1B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9549, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1026N1B' AND kColor = 0 ORDER BY kId), '1026N1B', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1026N1B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9550, 'Кутник монтажний 30B20-3000-S', '30B20-3000-S', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '30B20-3000-S' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9550, (SELECT FIRST 1 kId FROM kits WHERE kCode = '30B20-3000-S' AND kColor = 0 ORDER BY kId), '30B20-3000-S', 0, 2.7 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '30B20-3000-S' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9551, 'Болт 1027N7B', '1027N7B', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1027N7B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9551, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1027N7B' AND kColor = 0 ORDER BY kId), '1027N7B', 0, 0.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1027N7B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9552, 'Кронштейн 568-100CL', '568-100CL', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568-100CL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9552, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568-100CL' AND kColor = 0 ORDER BY kId), '568-100CL', 0, 3.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568-100CL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9553, 'Кронштейн 568-100CR', '568-100CR', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '568-100CR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9553, (SELECT FIRST 1 kId FROM kits WHERE kCode = '568-100CR' AND kColor = 0 ORDER BY kId), '568-100CR', 0, 3.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '568-100CR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9554, 'Кронштейн 686CB', '686CB', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '686CB' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9554, (SELECT FIRST 1 kId FROM kits WHERE kCode = '686CB' AND kColor = 0 ORDER BY kId), '686CB', 0, 2.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '686CB' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9555, 'Шків 355CS', '355CS', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '355CS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9555, (SELECT FIRST 1 kId FROM kits WHERE kCode = '355CS' AND kColor = 0 ORDER BY kId), '355CS', 0, 4.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '355CS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9556, 'Шків 355CNS', '355CNS', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '355CNS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9556, (SELECT FIRST 1 kId FROM kits WHERE kCode = '355CNS' AND kColor = 0 ORDER BY kId), '355CNS', 0, 5.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '355CNS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9557, 'Шків 355GRS', '355GRS', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '355GRS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9557, (SELECT FIRST 1 kId FROM kits WHERE kCode = '355GRS' AND kColor = 0 ORDER BY kId), '355GRS', 0, 3.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '355GRS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9558, 'Заглушка вала 80KCAP', '80KCAP', '', 1, 7, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '80KCAP' AND kColor = 7);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9558, (SELECT FIRST 1 kId FROM kits WHERE kCode = '80KCAP' AND kColor = 7 ORDER BY kId), '80KCAP', 7, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '80KCAP' AND prColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9559, 'Підшипник 325B', '325B', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '325B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9559, (SELECT FIRST 1 kId FROM kits WHERE kCode = '325B' AND kColor = 0 ORDER BY kId), '325B', 0, 1.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '325B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9560, 'Кільце USA-A', 'USA-A', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'USA-A' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9560, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'USA-A' AND kColor = 0 ORDER BY kId), 'USA-A', 0, 0.7 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'USA-A' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9561, 'Кільце USA-B', 'USA-B', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'USA-B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9561, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'USA-B' AND kColor = 0 ORDER BY kId), 'USA-B', 0, 0.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'USA-B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9562, 'Шпонка 1065', '1065', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1065' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9562, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1065' AND kColor = 0 ORDER BY kId), '1065', 0, 0.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1065' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9563, 'Шпонка 1065-125', '1065-125', '', 1, 0, 0.1, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1065-125' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9563, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1065-125' AND kColor = 0 ORDER BY kId), '1065-125', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1065-125' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9564, 'Захист від обриву пружин 675LH-125', '675LH-125', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '675LH-125' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9564, (SELECT FIRST 1 kId FROM kits WHERE kCode = '675LH-125' AND kColor = 0 ORDER BY kId), '675LH-125', 0, 42 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '675LH-125' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9565, 'Захист від обриву пружин 670LH', '670LH', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '670LH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9565, (SELECT FIRST 1 kId FROM kits WHERE kCode = '670LH' AND kColor = 0 ORDER BY kId), '670LH', 0, 30 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '670LH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9566, 'Захист від обриву пружин 675LH', '675LH', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '675LH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9566, (SELECT FIRST 1 kId FROM kits WHERE kCode = '675LH' AND kColor = 0 ORDER BY kId), '675LH', 0, 36 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '675LH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9567, 'Захист від обриву пружин 675RH-125', '675RH-125', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '675RH-125' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9567, (SELECT FIRST 1 kId FROM kits WHERE kCode = '675RH-125' AND kColor = 0 ORDER BY kId), '675RH-125', 0, 42 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '675RH-125' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9568, 'Захист від обриву пружин 670RH', '670RH', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '670RH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9568, (SELECT FIRST 1 kId FROM kits WHERE kCode = '670RH' AND kColor = 0 ORDER BY kId), '670RH', 0, 30 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '670RH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9569, 'Захист від обриву пружин 675RH', '675RH', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '675RH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9569, (SELECT FIRST 1 kId FROM kits WHERE kCode = '675RH' AND kColor = 0 ORDER BY kId), '675RH', 0, 36 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '675RH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9570, 'Деталь вала 674HOEK', '674HOEK', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '674HOEK' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9570, (SELECT FIRST 1 kId FROM kits WHERE kCode = '674HOEK' AND kColor = 0 ORDER BY kId), '674HOEK', 0, 4.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '674HOEK' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9571, 'Деталь вала 661E', '661E', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '661E' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9571, (SELECT FIRST 1 kId FROM kits WHERE kCode = '661E' AND kColor = 0 ORDER BY kId), '661E', 0, 3.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '661E' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9572, 'Деталь вала 661HD', '661HD', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '661HD' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9572, (SELECT FIRST 1 kId FROM kits WHERE kCode = '661HD' AND kColor = 0 ORDER BY kId), '661HD', 0, 4.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '661HD' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9573, 'Деталь вала 662N', '662N', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '662N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9573, (SELECT FIRST 1 kId FROM kits WHERE kCode = '662N' AND kColor = 0 ORDER BY kId), '662N', 0, 5.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '662N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9574, 'Деталь вала 35U40', '35U40', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '35U40' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9574, (SELECT FIRST 1 kId FROM kits WHERE kCode = '35U40' AND kColor = 0 ORDER BY kId), '35U40', 0, 1.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '35U40' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9575, 'Деталь вала 35U80', '35U80', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '35U80' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9575, (SELECT FIRST 1 kId FROM kits WHERE kCode = '35U80' AND kColor = 0 ORDER BY kId), '35U80', 0, 1.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '35U80' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9576, 'Деталь вала 355STRI', '355STRI', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '355STRI' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9576, (SELECT FIRST 1 kId FROM kits WHERE kCode = '355STRI' AND kColor = 0 ORDER BY kId), '355STRI', 0, 1.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '355STRI' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9577, 'Деталь вала 35U120', '35U120', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '35U120' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9577, (SELECT FIRST 1 kId FROM kits WHERE kCode = '35U120' AND kColor = 0 ORDER BY kId), '35U120', 0, 1.7 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '35U120' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9578, 'Деталь вала 40U60', '40U60', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40U60' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9578, (SELECT FIRST 1 kId FROM kits WHERE kCode = '40U60' AND kColor = 0 ORDER BY kId), '40U60', 0, 1.2 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '40U60' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9579, 'Деталь вала 711A-75', '711A-75', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '711A-75' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9579, (SELECT FIRST 1 kId FROM kits WHERE kCode = '711A-75' AND kColor = 0 ORDER BY kId), '711A-75', 0, 0.8 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '711A-75' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9580, 'Деталь вала 700A-75', '700A-75', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '700A-75' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9580, (SELECT FIRST 1 kId FROM kits WHERE kCode = '700A-75' AND kColor = 0 ORDER BY kId), '700A-75', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '700A-75' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9581, 'Трос 3 мм', '503-PP-250', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '503-PP-250' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9581, (SELECT FIRST 1 kId FROM kits WHERE kCode = '503-PP-250' AND kColor = 0 ORDER BY kId), '503-PP-250', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '503-PP-250' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9582, 'Трос 3 мм нержавіючий', '503-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '503-PP-250-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9582, (SELECT FIRST 1 kId FROM kits WHERE kCode = '503-PP-250-RVS' AND kColor = 0 ORDER BY kId), '503-PP-250-RVS', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '503-PP-250-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9583, 'Трос 4 мм', '504-PP-250', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '504-PP-250' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9583, (SELECT FIRST 1 kId FROM kits WHERE kCode = '504-PP-250' AND kColor = 0 ORDER BY kId), '504-PP-250', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '504-PP-250' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9584, 'Трос 4 мм нержавіючий', '504-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '504-PP-250-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9584, (SELECT FIRST 1 kId FROM kits WHERE kCode = '504-PP-250-RVS' AND kColor = 0 ORDER BY kId), '504-PP-250-RVS', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '504-PP-250-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9585, 'Трос 5 мм', '505-PP-250', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '505-PP-250' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9585, (SELECT FIRST 1 kId FROM kits WHERE kCode = '505-PP-250' AND kColor = 0 ORDER BY kId), '505-PP-250', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '505-PP-250' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9586, 'Трос 5 мм нержавіючий', '505-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '505-PP-250-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9586, (SELECT FIRST 1 kId FROM kits WHERE kCode = '505-PP-250-RVS' AND kColor = 0 ORDER BY kId), '505-PP-250-RVS', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '505-PP-250-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9587, 'Трос 6 мм', '506-PP-250', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '506-PP-250' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9587, (SELECT FIRST 1 kId FROM kits WHERE kCode = '506-PP-250' AND kColor = 0 ORDER BY kId), '506-PP-250', 0, 0.9 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '506-PP-250' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9588, 'Трос 6 мм нержавіючий', '506-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '506-PP-250-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9588, (SELECT FIRST 1 kId FROM kits WHERE kCode = '506-PP-250-RVS' AND kColor = 0 ORDER BY kId), '506-PP-250-RVS', 0, 1.6 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '506-PP-250-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9589, 'Кріплення тросу 521', '521', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '521' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9589, (SELECT FIRST 1 kId FROM kits WHERE kCode = '521' AND kColor = 0 ORDER BY kId), '521', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '521' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9590, 'Кріплення тросу 519', '519', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '519' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9590, (SELECT FIRST 1 kId FROM kits WHERE kCode = '519' AND kColor = 0 ORDER BY kId), '519', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '519' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9591, 'Кріплення тросу 516', '516', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '516' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9591, (SELECT FIRST 1 kId FROM kits WHERE kCode = '516' AND kColor = 0 ORDER BY kId), '516', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '516' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9592, 'Кріплення тросу 515', '515', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '515' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9592, (SELECT FIRST 1 kId FROM kits WHERE kCode = '515' AND kColor = 0 ORDER BY kId), '515', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '515' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9593, 'Кріплення тросу 514', '514', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '514' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9593, (SELECT FIRST 1 kId FROM kits WHERE kCode = '514' AND kColor = 0 ORDER BY kId), '514', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '514' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9594, 'Кріплення тросу 513', '513', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '513' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9594, (SELECT FIRST 1 kId FROM kits WHERE kCode = '513' AND kColor = 0 ORDER BY kId), '513', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '513' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9595, 'Кріплення тросу 511', '511', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '511' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9595, (SELECT FIRST 1 kId FROM kits WHERE kCode = '511' AND kColor = 0 ORDER BY kId), '511', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '511' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9596, 'Кріплення тросу 510', '510', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '510' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9596, (SELECT FIRST 1 kId FROM kits WHERE kCode = '510' AND kColor = 0 ORDER BY kId), '510', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '510' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9597, 'Кріплення тросу 509', '509', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '509' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9597, (SELECT FIRST 1 kId FROM kits WHERE kCode = '509' AND kColor = 0 ORDER BY kId), '509', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '509' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9598, 'Кріплення тросу 508', '508', '', 1, 0, 0.02, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '508' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9598, (SELECT FIRST 1 kId FROM kits WHERE kCode = '508' AND kColor = 0 ORDER BY kId), '508', 0, 0.4 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '508' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9599, 'Конус пружини FF200', 'FF200', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF200' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9599, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'FF200' AND kColor = 0 ORDER BY kId), 'FF200', 0, 3.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'FF200' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9600, 'Конус пружини FF263', 'FF263', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF263' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9600, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'FF263' AND kColor = 0 ORDER BY kId), 'FF263', 0, 3.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'FF263' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9601, 'Конус пружини FF375', 'FF375', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF375' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9601, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'FF375' AND kColor = 0 ORDER BY kId), 'FF375', 0, 3.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'FF375' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9602, 'Конус пружини FF600N', 'FF600N', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF600N' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9602, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'FF600N' AND kColor = 0 ORDER BY kId), 'FF600N', 0, 3.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'FF600N' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9603, 'Конус пружини FF600N125', 'FF600N125', '', 1, 0, 0.3, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF600N125' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9603, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'FF600N125' AND kColor = 0 ORDER BY kId), 'FF600N125', 0, 3.3 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'FF600N125' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9604, 'Трубка пружини 1063PE32', '1063PE32', '', 2, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1063PE32' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9604, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1063PE32' AND kColor = 0 ORDER BY kId), '1063PE32', 0, 1.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1063PE32' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9605, 'Трубка пружини 1063PE40', '1063PE40', '', 2, 0, 0.2, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1063PE40' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9605, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1063PE40' AND kColor = 0 ORDER BY kId), '1063PE40', 0, 1.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1063PE40' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9606, 'Кріплення 2066-05', '2066-05', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2066-05' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9606, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2066-05' AND kColor = 0 ORDER BY kId), '2066-05', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2066-05' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9607, 'Кріплення 2066-07', '2066-07', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2066-07' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9607, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2066-07' AND kColor = 0 ORDER BY kId), '2066-07', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2066-07' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9608, 'Кріплення 2066-10', '2066-10', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2066-10' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9608, (SELECT FIRST 1 kId FROM kits WHERE kCode = '2066-10' AND kColor = 0 ORDER BY kId), '2066-10', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '2066-10' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9609, 'Кріплення 1052BV', '1052BV', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1052BV' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9609, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1052BV' AND kColor = 0 ORDER BY kId), '1052BV', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1052BV' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9610, 'Кріплення 1055BV-RVS', '1055BV-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1055BV-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9610, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1055BV-RVS' AND kColor = 0 ORDER BY kId), '1055BV-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1055BV-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9611, 'Кріплення 1062B', '1062B', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9611, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1062B' AND kColor = 0 ORDER BY kId), '1062B', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1062B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9612, 'Кріплення 1062B-RVS', '1062B-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062B-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9612, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1062B-RVS' AND kColor = 0 ORDER BY kId), '1062B-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1062B-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9613, 'Кріплення 1062BF12', '1062BF12', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062BF12' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9613, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1062BF12' AND kColor = 0 ORDER BY kId), '1062BF12', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1062BF12' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9614, 'Кріплення 1062M', '1062M', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062M' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9614, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1062M' AND kColor = 0 ORDER BY kId), '1062M', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1062M' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9615, 'Кріплення 1062M-RVS', '1062M-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062M-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9615, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1062M-RVS' AND kColor = 0 ORDER BY kId), '1062M-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1062M-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9616, 'Кріплення 1070BF', '1070BF', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1070BF' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9616, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1070BF' AND kColor = 0 ORDER BY kId), '1070BF', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1070BF' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9617, 'Кріплення 1070BF-CLINCH', '1070BF-CLINCH', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1070BF-CLINCH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9617, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1070BF-CLINCH' AND kColor = 0 ORDER BY kId), '1070BF-CLINCH', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1070BF-CLINCH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9618, 'Кріплення 1068M', '1068M', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1068M' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9618, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1068M' AND kColor = 0 ORDER BY kId), '1068M', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1068M' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9619, 'Кріплення 1068M-RVS', '1068M-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1068M-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9619, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1068M-RVS' AND kColor = 0 ORDER BY kId), '1068M-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1068M-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9620, 'Кріплення 1068M-CLINCH', '1068M-CLINCH', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1068M-CLINCH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9620, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1068M-CLINCH' AND kColor = 0 ORDER BY kId), '1068M-CLINCH', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1068M-CLINCH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9621, 'Кріплення 1058B', '1058B', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1058B' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9621, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1058B' AND kColor = 0 ORDER BY kId), '1058B', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1058B' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9622, 'Кріплення 1058B-RVS', '1058B-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1058B-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9622, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1058B-RVS' AND kColor = 0 ORDER BY kId), '1058B-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1058B-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9623, 'Кріплення 1058F', '1058F', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1058F' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9623, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1058F' AND kColor = 0 ORDER BY kId), '1058F', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1058F' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9624, 'Кріплення 1058F-RVS', '1058F-RVS', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1058F-RVS' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9624, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1058F-RVS' AND kColor = 0 ORDER BY kId), '1058F-RVS', 0, 0.25 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1058F-RVS' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9625, 'Кріплення 1060', '1060', '', 1, 0, 0.01, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1060' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9625, (SELECT FIRST 1 kId FROM kits WHERE kCode = '1060' AND kColor = 0 ORDER BY kId), '1060', 0, 0.1 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = '1060' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9626, 'Наклейка BRV 9030', 'LBL BRV 9030', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV 9030' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9626, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'LBL BRV 9030' AND kColor = 0 ORDER BY kId), 'LBL BRV 9030', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'LBL BRV 9030' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9627, 'Наклейка технічна', 'LBL BRV TECH', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV TECH' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9627, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'LBL BRV TECH' AND kColor = 0 ORDER BY kId), 'LBL BRV TECH', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'LBL BRV TECH' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9628, 'Наклейка попереджувальна', 'LBL BRV ATNT', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV ATNT' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9628, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'LBL BRV ATNT' AND kColor = 0 ORDER BY kId), 'LBL BRV ATNT', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'LBL BRV ATNT' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9629, 'Наклейка воріт', 'LBL DOOR LBR', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL DOOR LBR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9629, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'LBL DOOR LBR' AND kColor = 0 ORDER BY kId), 'LBL DOOR LBR', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'LBL DOOR LBR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9630, 'Інструкція промислових воріт', 'BRV MNL IND NL', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL IND NL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9630, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BRV MNL IND NL' AND kColor = 0 ORDER BY kId), 'BRV MNL IND NL', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BRV MNL IND NL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9631, 'Інструкція промислових воріт, низький підйом', 'BRV MNL IND LHR', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL IND LHR' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9631, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BRV MNL IND LHR' AND kColor = 0 ORDER BY kId), 'BRV MNL IND LHR', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BRV MNL IND LHR' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9632, 'Інструкція промислових воріт, вертикальний підйом', 'BRV MNL IND VL', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL IND VL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9632, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BRV MNL IND VL' AND kColor = 0 ORDER BY kId), 'BRV MNL IND VL', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BRV MNL IND VL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9633, 'Інструкція користувача', 'BRV MNL', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9633, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BRV MNL' AND kColor = 0 ORDER BY kId), 'BRV MNL', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BRV MNL' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9634, 'Інструкція підсилюючих профілів', 'BRV MNL RFP', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL RFP' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9634, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BRV MNL RFP' AND kColor = 0 ORDER BY kId), 'BRV MNL RFP', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BRV MNL RFP' AND prColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 9635, 'Коробка 372519', 'BOX 372519', '', 1, 0, 0.0, 1, 0, 9400, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BOX 372519' AND kColor = 0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT 9635, (SELECT FIRST 1 kId FROM kits WHERE kCode = 'BOX 372519' AND kColor = 0 ORDER BY kId), 'BOX 372519', 0, 0.5 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM prices WHERE prKitCode = 'BOX 372519' AND prColor = 0);

-- Drum centres (mm) as the bearing plates come: the standard, the low-headroom and the 150 mm
-- centre; and the cable the drum adds.
UPDATE gdDrums SET gdDrums_hoh = 111, gdDrums_hoh_lhr = 86, gdDrums_hoh_150 = 86, gdDrums_add_cable = 250 WHERE gdDrums_name = 'FFNL13';
UPDATE gdDrums SET gdDrums_hoh = 127, gdDrums_hoh_lhr = 86, gdDrums_hoh_150 = 86 WHERE gdDrums_name = 'FFNL18';
UPDATE gdDrums SET gdDrums_hoh = 152, gdDrums_hoh_lhr = 127, gdDrums_hoh_150 = 86 WHERE gdDrums_name IN ('FFNL32', 'FFNL32-125');
UPDATE gdDrums SET gdDrums_hoh = 127, gdDrums_hoh_lhr = 127, gdDrums_hoh_150 = 0 WHERE gdDrums_name IN ('FFHL54', 'FFHL120', 'FFVL11');
UPDATE gdDrums SET gdDrums_hoh = 152, gdDrums_hoh_lhr = 127, gdDrums_hoh_150 = 0 WHERE gdDrums_name IN ('FFHL164', 'FFHL164-125', 'FFVL18', 'FFVL18-125');
UPDATE gdDrums SET gdDrums_hoh = 190, gdDrums_hoh_lhr = 127, gdDrums_hoh_150 = 0 WHERE gdDrums_name IN ('FFVL28', 'FFVL28-125');

-- Shaft heights (mm) by lift type (gdHoh_headroom is the lift type's gdhId) and drum centre.

INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (1, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (1, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (1, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (1, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (1, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (2, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (2, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (2, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (2, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (2, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (3, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (3, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (3, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (3, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (3, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (4, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (4, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (4, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (4, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (4, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (5, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (5, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (5, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (5, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (5, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (6, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (6, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (6, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (6, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (6, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (7, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (7, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (7, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (7, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (7, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (8, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (8, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (8, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (8, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (8, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (9, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (9, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (9, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (9, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (9, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (10, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (10, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (10, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (10, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (10, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (11, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (11, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (11, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (11, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (11, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (21, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (21, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (21, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (21, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (21, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (22, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (22, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (22, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (22, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (22, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (23, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (23, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (23, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (23, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (23, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (24, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (24, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (24, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (24, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (24, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (25, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (25, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (25, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (25, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (25, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (26, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (26, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (26, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (26, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (26, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (27, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (27, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (27, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (27, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (27, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (28, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (28, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (28, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (28, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (28, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (29, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (29, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (29, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (29, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (29, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (30, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (30, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (30, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (30, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (30, 190, 310);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (31, 86, 206);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (31, 111, 231);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (31, 127, 247);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (31, 152, 272);
INSERT INTO gdHoh (gdHoh_headroom, gdHoh_hoh, gdHoh_shaft_height) VALUES (31, 190, 310);

COMMIT;
