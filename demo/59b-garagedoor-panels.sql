-- The profile and seal kits of the demo door catalogue that the panel-set optimiser prices: the
-- top profiles by their bar code (uncoloured, the "1038BL" bar in black) and the bottom seals in
-- black. The door panels of every model, colour and structure the lists offer, in 500 and 610 mm,
-- are in the door catalogue itself. Made-up prices. It runs after the door catalogue and before
-- the demo orders.
SET BAIL ON;

INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6100, 'Гаражні ворота: профілі та ущільнювачі', '', '', 1, 0, 0.0, 1, 1, 0, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6101, 'Профіль верхній 1038, 6090 мм', '1038-6090', '', 1, 0, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6102, 'Профіль верхній 1038ABS, 6100 мм', '1038ABS-6100', '', 1, 0, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6103, 'Профіль верхній 1038H, 6090 мм', '1038H6090', '', 1, 0, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6104, 'Профіль верхній 1030L, 6090 мм', '1030L-S6090', '', 1, 0, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6105, 'Профіль верхній 1038BL, 6100 мм, чорний', '1038BL-6100', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6111, 'Ущільнювач нижній 1035, чорний', '1035', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6112, 'Ущільнювач нижній 1035F, чорний', '1035F', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6113, 'Ущільнювач нижній 1035SR, чорний', '1035SR', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6114, 'Ущільнювач нижній 1035RES, чорний', '1035RES', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6115, 'Ущільнювач нижній 1039-52, чорний', '1039-52', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6116, 'Ущільнювач нижній 1039, чорний', '1039', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (6117, 'Ущільнювач нижній 3103, чорний', '3103', '', 1, 7, 0.0, 1, 0, 6100, 1, 0);

INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6101, 6101, '1038-6090', 0, 7.9);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6102, 6102, '1038ABS-6100', 0, 8.4);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6103, 6103, '1038H6090', 0, 8.1);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6104, 6104, '1030L-S6090', 0, 9.3);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6105, 6105, '1038BL-6100', 7, 8.8);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6111, 6111, '1035', 7, 3.1);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6112, 6112, '1035F', 7, 3.4);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6113, 6113, '1035SR', 7, 3.6);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6114, 6114, '1035RES', 7, 3.9);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6115, 6115, '1039-52', 7, 4.6);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6116, 6116, '1039', 7, 2.8);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (6117, 6117, '3103', 7, 4.2);

COMMIT;
