-- The Brevask garage door's components in the demo door catalogue: every kit code its bill of
-- materials, its option kits (pass door, windows, grills, struts, panoramic sections) and its
-- springs can list, in the colours the rules ask for, with units, made-up prices and weights,
-- margins and waste allowances for the cut lengths; and the motors' kit names as the order's
-- printouts know them ("Двигун ..."). A kit an earlier door script already has in that colour (the
-- profiles and seals the panel sets price, listed here as that script has them) is not added
-- again. It runs after the door catalogue and before the demo orders.
SET BAIL ON;

INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (31000, 'Гаражні ворота Brevask: комплектуючі', '', '', 1, 0, 0.0, 1, 1, 0, 1, 0);

-- Kits.
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31001, 'Профіль верхній 1038, 6090 мм', '1038-6090', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038-6090' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31002, 'Профіль верхній 1038ABS, 6100 мм', '1038ABS-6100', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038ABS-6100' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31003, 'Профіль верхній 1038H, 6090 мм', '1038H6090', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038H6090' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31004, 'Профіль верхній 1030L, 6090 мм', '1030L-S6090', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1030L-S6090' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31005, 'Профіль нижній 1031RES', '1031RES-6090', '', 2, 0, 0.9, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1031RES-6090' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31006, 'Профіль верхній 1038BL, 6100 мм, чорний', '1038BL-6100', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1038BL-6100' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31007, 'Ущільнювач нижній 1035, чорний', '1035', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31008, 'Ущільнювач нижній 1035F, чорний', '1035F', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035F' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31009, 'Ущільнювач нижній 1035SR, чорний', '1035SR', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035SR' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31010, 'Ущільнювач нижній 1035RES, чорний', '1035RES', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1035RES' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31011, 'Ущільнювач нижній 1039-52, чорний', '1039-52', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1039-52' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31012, 'Ущільнювач нижній 1039, чорний', '1039', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1039' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31013, 'Ущільнювач нижній 3103, чорний', '3103', '', 1, 7, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3103' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31014, 'Кронштейн нижній 417', '417', '', 1, 0, 0.25, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '417' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31015, 'Кронштейн нижній низького підйому 419SD', '419SD', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '419SD' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31016, 'Кронштейн тросовий 419CB', '419CB', '', 1, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '419CB' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31017, 'Кронштейн роликовий подвійний 420FZN10R', '420FZN10R', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '420FZN10R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31018, 'Кронштейн подвійний широкий 450FZB', '450FZB', '', 1, 0, 0.35, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '450FZB' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31019, 'Кронштейн роликовий 420RZ10R', '420RZ10R', '', 1, 0, 0.25, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '420RZ10R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31020, 'Кронштейн боковий 450SZ', '450SZ', '', 1, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '450SZ' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31021, 'Кронштейн боковий подвійний 447DOUB', '447DOUB', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '447DOUB' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31022, 'Петля проміжна 420HZ10R', '420HZ10R', '', 1, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '420HZ10R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31023, 'Кронштейн нижній 421N', '421N', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '421N' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31024, 'Кронштейн нижній 428TAI-S', '428TAI-S', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '428TAI-S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31025, 'Ролик короткий 574S', '574S', '', 1, 0, 0.12, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '574S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31026, 'Ролик 574RES', '574RES', '', 1, 0, 0.12, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '574RES' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31027, 'Ролик довгий 575-100', '575-100', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '575-100' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31028, 'Ролик нержавіючий 574SSH', '574SSH', '', 1, 0, 0.12, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '574SSH' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31029, 'Ролик нержавіючий довгий 575SSH', '575SSH', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '575SSH' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31030, 'Ролик тандем 595RSF', '595RSF', '', 1, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '595RSF' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31031, 'Ролик тандем посилений 596-11HD', '596-11HD', '', 1, 0, 0.25, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '596-11HD' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31032, 'Заглушка торцева 40TM500L', '40TM500L', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM500L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31033, 'Заглушка торцева 40TM500R', '40TM500R', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM500R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31034, 'Заглушка торцева 40TM610L', '40TM610L', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM610L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31035, 'Заглушка торцева 40TM610R', '40TM610R', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TM610R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31036, 'Заглушка торцева 40TL500L', '40TL500L', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL500L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31037, 'Заглушка торцева 40TL500R', '40TL500R', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL500R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31038, 'Заглушка торцева 40TL610L', '40TL610L', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL610L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31039, 'Заглушка торцева 40TL610R', '40TL610R', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '40TL610R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31040, 'Ручка врізна 641-B, чорна', '641-B', '', 1, 7, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '641-B' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31041, 'Ручка зовнішня 643BL, чорна', '643BL', '', 1, 7, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '643BL' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31042, 'Замок ригельний KASTEL 5, чорний', 'LCK KASTEL 5', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LCK KASTEL 5' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31043, 'Тяга замка HT56x9', 'HT56x9', '', 1, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'HT56x9' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31044, 'Засув внутрішній 200EKO', '200EKO', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '200EKO' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31045, 'Шнур тяговий 1056-8', '1056-8', '', 2, 0, 0.02, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1056-8' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31046, 'Ланцюговий редуктор CH-5013', 'CH-5013', '', 1, 0, 4.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'CH-5013' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31047, 'Набір комутаційний OSE-KIT-BS', 'OSE-KIT-BS', '', 1, 0, 0.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'OSE-KIT-BS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31048, 'Демпфер пружинний 719C', '719C', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '719C' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31049, 'Комплект горизонтальних направляючих RSCHT05', 'RSCHT05', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT05' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31050, 'Комплект горизонтальних направляючих RSCHT10', 'RSCHT10', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT10' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31051, 'Комплект горизонтальних направляючих RSCHT20', 'RSCHT20', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT20' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31052, 'Комплект горизонтальних направляючих RSCHT30', 'RSCHT30', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT30' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31053, 'Комплект горизонтальних направляючих RSCHT40', 'RSCHT40', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT40' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31054, 'Комплект горизонтальних направляючих RSCHT50', 'RSCHT50', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT50' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31055, 'Комплект горизонтальних направляючих RSCHT60', 'RSCHT60', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT60' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31056, 'Комплект горизонтальних направляючих RSCHT70', 'RSCHT70', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT70' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31057, 'Комплект горизонтальних направляючих RSCHT80', 'RSCHT80', '', 1, 0, 9.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCHT80' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31058, 'Направляюча низького підйому ліва RSC560L', 'RSC560L', '', 1, 0, 2.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSC560L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31059, 'Направляюча низького підйому права RSC560R', 'RSC560R', '', 1, 0, 2.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSC560R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31060, 'Комплект вертикальних направляючих RSCVB10Z', 'RSCVB10Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB10Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31061, 'Комплект вертикальних направляючих RSCVB20Z', 'RSCVB20Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB20Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31062, 'Комплект вертикальних направляючих RSCVB30Z', 'RSCVB30Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB30Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31063, 'Комплект вертикальних направляючих RSCVB40Z', 'RSCVB40Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB40Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31064, 'Комплект вертикальних направляючих RSCVB50Z', 'RSCVB50Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB50Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31065, 'Комплект вертикальних направляючих RSCVB60Z', 'RSCVB60Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB60Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31066, 'Комплект вертикальних направляючих RSCVB70Z', 'RSCVB70Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB70Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31067, 'Комплект вертикальних направляючих RSCVB80Z', 'RSCVB80Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB80Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31068, 'Комплект вертикальних направляючих RSCVB90Z', 'RSCVB90Z', '', 1, 0, 8.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RSCVB90Z' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31069, 'Ущільнювач боковий 1085-2035, чорний', '1085-2035', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-2035' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31070, 'Ущільнювач боковий 1085-2135, чорний', '1085-2135', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-2135' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31071, 'Ущільнювач боковий 1085-2260, чорний', '1085-2260', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-2260' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31072, 'Ущільнювач боковий 1085-2360, чорний', '1085-2360', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-2360' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31073, 'Ущільнювач боковий 1085-2535, чорний', '1085-2535', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-2535' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31074, 'Ущільнювач боковий 1085-3060, чорний', '1085-3060', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-3060' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31075, 'Ущільнювач боковий 1085-3660, чорний', '1085-3660', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-3660' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31076, 'Ущільнювач боковий 1085-4060, чорний', '1085-4060', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-4060' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31077, 'Ущільнювач боковий 1085-4560, чорний', '1085-4560', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-4560' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31078, 'Ущільнювач боковий 1085-5060, чорний', '1085-5060', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-5060' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31079, 'Ущільнювач боковий 1085-5560, чорний', '1085-5560', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-5560' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31080, 'Ущільнювач боковий 1085-6000, чорний', '1085-6000', '', 1, 7, 0.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1085-6000' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31081, 'Ущільнювач перемички 915VRA5490', '915VRA5490', '', 2, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '915VRA5490' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31082, 'Профіль перемички низького підйому 50SU6000', '50SU6000', '', 2, 0, 1.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '50SU6000' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31083, 'Профіль перемички 215C-B6500', '215C-B6500', '', 2, 0, 1.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '215C-B6500' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31084, 'Кутик кріплення 340S', '340S', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '340S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31085, 'Кутик кріплення 2602', '2602', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2602' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31086, 'Кронштейн підвісу 3022HD', '3022HD', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3022HD' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31087, 'Підвіс 3021H', '3021H', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3021H' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31088, 'Підвіс подовжений 3021HL', '3021HL', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3021HL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31089, 'Кутик монтажний 30B20-3000-S', '30B20-3000-S', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '30B20-3000-S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31090, 'Підвіс короткий 3021S', '3021S', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '3021S' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31091, 'Відбійник 870RS', '870RS', '', 1, 0, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '870RS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31092, 'Тяга ручна 2100S, чорна', '2100S', '', 1, 7, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2100S' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31093, 'Тяга автоматики 2100-15, чорна', '2100-15', '', 1, 7, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2100-15' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31094, 'Вал 702GBL6000', '702GBL6000', '', 2, 0, 2.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '702GBL6000' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31095, 'Вал посилений 705GB-6000', '705GB-6000', '', 2, 0, 3.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '705GB-6000' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31096, 'Муфта валу 708S90', '708S90', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '708S90' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31097, 'Кронштейн центральний низький 312RC', '312RC', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '312RC' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31098, 'Кронштейн центральний 310K', '310K', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '310K' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31099, 'Підшипник 325', '325', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '325' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31100, 'Підшипник кінцевий USA-B', 'USA-B', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'USA-B' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31101, 'Шпонка 1065', '1065', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1065' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31102, 'Кронштейн кінцевий лівий 340SL', '340SL', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '340SL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31103, 'Кронштейн кінцевий правий 340SR', '340SR', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '340SR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31104, 'Кронштейн кінцевий лівий 563SCL', '563SCL', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '563SCL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31105, 'Кронштейн кінцевий правий 563SCR', '563SCR', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '563SCR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31106, 'Кронштейн кінцевий лівий 563SL', '563SL', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '563SL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31107, 'Кронштейн кінцевий правий 563SR', '563SR', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '563SR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31108, 'Конус пружини лівий 656SCL', '656SCL', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '656SCL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31109, 'Конус пружини правий 656SCR', '656SCR', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '656SCR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31110, 'Конус пружини лівий 656SL', '656SL', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '656SL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31111, 'Конус пружини правий 656SR', '656SR', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '656SR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31112, 'Проставка валу 711A-75', '711A-75', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '711A-75' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31113, 'Кронштейн тросу 521', '521', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '521' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31114, 'Кронштейн тросу посилений 519', '519', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '519' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31115, 'Затискач тросу 516', '516', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '516' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31116, 'Затискач тросу посилений 515', '515', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '515' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31117, 'Наконечник тросу 511', '511', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '511' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31118, 'Наконечник тросу посилений 510', '510', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '510' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31119, 'Конус пружини FF200', 'FF200', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31120, 'Конус пружини FF263', 'FF263', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF263' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31121, 'Конус пружини FF375', 'FF375', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF375' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31122, 'Конус пружини FF600N', 'FF600N', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'FF600N' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31123, 'Ролик низького підйому 2060B27', '2060B27', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2060B27' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31124, 'Ролик проміжний 570-60', '570-60', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '570-60' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31125, 'Кронштейн ролика лівий RX60L', 'RX60L', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RX60L' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31126, 'Кронштейн ролика правий RX60R', 'RX60R', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'RX60R' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31127, 'Трос 503-PP-250', '503-PP-250', '', 2, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '503-PP-250' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31128, 'Трос нержавіючий 503-PP-250-RVS', '503-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '503-PP-250-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31129, 'Трос 504-PP-250', '504-PP-250', '', 2, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '504-PP-250' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31130, 'Трос нержавіючий 504-PP-250-RVS', '504-PP-250-RVS', '', 2, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '504-PP-250-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31131, 'Кріплення 2066-10P', '2066-10P', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2066-10P' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31132, 'Кріплення 1052BV', '1052BV', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1052BV' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31133, 'Кріплення 1055BV-RVS', '1055BV-RVS', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1055BV-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31134, 'Кріплення 1062B', '1062B', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062B' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31135, 'Кріплення 1062B-RVS', '1062B-RVS', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062B-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31136, 'Кріплення 1062BF12', '1062BF12', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062BF12' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31137, 'Кріплення 1062M', '1062M', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062M' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31138, 'Кріплення 1062M-RVS', '1062M-RVS', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1062M-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31139, 'Кріплення 1006B12', '1006B12', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1006B12' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31140, 'Кріплення 1070BF', '1070BF', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1070BF' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31141, 'Кріплення 1068M', '1068M', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1068M' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31142, 'Кріплення 1068M-RVS', '1068M-RVS', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1068M-RVS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31143, 'Кріплення 1008B', '1008B', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1008B' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31144, 'Наклейка LBL BRV 9030', 'LBL BRV 9030', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV 9030' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31145, 'Наклейка LBL BRV TECH', 'LBL BRV TECH', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV TECH' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31146, 'Наклейка LBL BRV ATNT', 'LBL BRV ATNT', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL BRV ATNT' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31147, 'Наклейка LBL DOOR LBR', 'LBL DOOR LBR', '', 1, 0, 0.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'LBL DOOR LBR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31148, 'Інструкція стандартного підйому', 'BRV MNL NL', '', 1, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL NL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31149, 'Інструкція низького підйому', 'BRV MNL LHR', '', 1, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL LHR' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31150, 'Інструкція користувача', 'BRV MNL', '', 1, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31151, 'Інструкція профілів підсилення', 'BRV MNL RFP', '', 1, 0, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BRV MNL RFP' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31152, 'Пакування 372519', 'BOX 372519', '', 1, 0, 1.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'BOX 372519' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31153, 'Комплект дверцят M-KIT1RA', 'M-KIT1RA', '', 1, 0, 9.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'M-KIT1RA' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31154, 'Комплект дверцят M-KIT1LA', 'M-KIT1LA', '', 1, 0, 9.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'M-KIT1LA' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31155, 'Комплект дверцят M-KIT4RA', 'M-KIT4RA', '', 1, 0, 9.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'M-KIT4RA' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31156, 'Комплект дверцят M-KIT4LA', 'M-KIT4LA', '', 1, 0, 9.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'M-KIT4LA' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31157, 'Поріг дверцят 1034CLM', '1034CLM', '', 1, 0, 1.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1034CLM' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31158, 'Заглушка профілю дверцят 1034MCAPS, чорна', '1034MCAPS', '', 1, 7, 0.02, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1034MCAPS' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31159, 'Доводчик дверцят 1034BSN', '1034BSN', '', 1, 0, 1.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1034BSN' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31160, 'Ущільнювач дверцят 1034FLN', '1034FLN', '', 1, 0, 0.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1034FLN' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31161, 'Замок дверцят C60-2525-2', 'C60-2525-2', '', 1, 0, 0.5, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'C60-2525-2' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31162, 'Кронштейн дверцят 1033A1', '1033A1', '', 1, 0, 0.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1033A1' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31163, 'Кронштейн дверцят 1033A2', '1033A2', '', 1, 0, 0.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1033A2' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31164, 'Петля дверцят 1034HS', '1034HS', '', 1, 0, 0.15, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '1034HS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31165, 'Кронштейн петлі 450HLS', '450HLS', '', 1, 0, 0.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '450HLS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31166, 'Датчик відкритих дверцят OSE-MPDS', 'OSE-MPDS', '', 1, 0, 0.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'OSE-MPDS' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31167, 'Вікно 610х203, чорне', '2375', '', 1, 7, 0.9, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2375' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31168, 'Вікно 663х343, чорне', '2397SN', '', 1, 7, 1.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2397SN' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31169, 'Вікно 633х334, чорне', '2415NA', '', 1, 7, 1.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2415NA' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31170, 'Вікно кругле 330, срібне', '2430', '', 1, 3, 0.7, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2430' AND kColor = 3);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31171, 'Вікно квадратне 310х310, срібне', '2435R2', '', 1, 3, 0.8, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2435R2' AND kColor = 3);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31172, 'Решітка вентиляційна 344x138, біла', '717FN', '', 1, 1, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '717FN' AND kColor = 1);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31173, 'Решітка вентиляційна 344x138, чорна', '717FN-BLACK', '', 1, 7, 0.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '717FN-BLACK' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31174, 'Профіль підсилення 68SC5020', '68SC5020', '', 2, 0, 1.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '68SC5020' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31175, 'Профіль підсилення 68SC6020', '68SC6020', '', 2, 0, 1.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '68SC6020' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31176, 'Профіль підсилення 68SC6520', '68SC6520', '', 2, 0, 1.6, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '68SC6520' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31177, 'Профіль підсилення 120SC8020', '120SC8020', '', 2, 0, 2.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '120SC8020' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31178, 'Профіль підсилення 120SC10020', '120SC10020', '', 2, 0, 2.4, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '120SC10020' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31179, 'Профіль панорамний верхній A4MT7200', 'A4MT7200', '', 2, 0, 1.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A4MT7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31180, 'Профіль панорамний верхній посилений A4MT-H7200', 'A4MT-H7200', '', 2, 0, 1.3, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A4MT-H7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31181, 'Профіль панорамний нижній A3MB7200', 'A3MB7200', '', 2, 0, 1.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A3MB7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31182, 'Профіль панорамний боковий A1E7200', 'A1E7200', '', 2, 0, 0.9, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A1E7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31183, 'Профіль панорамний боковий подвійний A1D7200', 'A1D7200', '', 2, 0, 1.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A1D7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31184, 'Профіль підсилення панорами A5R7200', 'A5R7200', '', 2, 0, 1.1, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A5R7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31185, 'Імпост панорамний A2M7200', 'A2M7200', '', 2, 0, 0.8, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A2M7200' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31186, 'Штапик ALD6000', 'ALD6000', '', 2, 0, 0.2, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'ALD6000' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31187, 'Ущільнювач штапика ARD, чорний', 'ARD', '', 2, 7, 0.03, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'ARD' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31188, 'Ущільнювач нижній панорами ARS, чорний', 'ARS', '', 2, 7, 0.05, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'ARS' AND kColor = 7);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31189, 'Ущільнювач склопакета 2513', '2513', '', 2, 0, 0.03, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2513' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31190, 'Ущільнювач склопакета 2515', '2515', '', 2, 0, 0.03, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2515' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31191, 'Склопакет 3-15-3', '2303', '', 3, 0, 15.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2303' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31192, 'Склопакет 2-17-2', '2302', '', 3, 0, 10.0, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = '2302' AND kColor = 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 31193, 'Гвинт панорамний A1054', 'A1054', '', 1, 0, 0.005, 1, 0, 31000, 1, 0 FROM RDB$DATABASE
  WHERE NOT EXISTS (SELECT 1 FROM kits WHERE kCode = 'A1054' AND kColor = 0);

-- Prices in the kits' own colours.
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.9 FROM kits WHERE kId = 31001;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 8.4 FROM kits WHERE kId = 31002;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 8.1 FROM kits WHERE kId = 31003;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.3 FROM kits WHERE kId = 31004;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.5 FROM kits WHERE kId = 31005;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 8.8 FROM kits WHERE kId = 31006;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.1 FROM kits WHERE kId = 31007;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.4 FROM kits WHERE kId = 31008;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.6 FROM kits WHERE kId = 31009;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.9 FROM kits WHERE kId = 31010;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.6 FROM kits WHERE kId = 31011;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.8 FROM kits WHERE kId = 31012;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.2 FROM kits WHERE kId = 31013;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.6 FROM kits WHERE kId = 31014;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.1 FROM kits WHERE kId = 31015;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.4 FROM kits WHERE kId = 31016;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.4 FROM kits WHERE kId = 31017;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.0 FROM kits WHERE kId = 31018;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.5 FROM kits WHERE kId = 31019;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.2 FROM kits WHERE kId = 31020;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.2 FROM kits WHERE kId = 31021;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.1 FROM kits WHERE kId = 31022;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.0 FROM kits WHERE kId = 31023;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.2 FROM kits WHERE kId = 31024;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.3 FROM kits WHERE kId = 31025;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.1 FROM kits WHERE kId = 31026;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.6 FROM kits WHERE kId = 31027;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.9 FROM kits WHERE kId = 31028;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.3 FROM kits WHERE kId = 31029;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.6 FROM kits WHERE kId = 31030;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.1 FROM kits WHERE kId = 31031;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31032;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31033;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31034;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31035;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31036;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31037;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31038;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31039;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.5 FROM kits WHERE kId = 31040;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.2 FROM kits WHERE kId = 31041;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 14.0 FROM kits WHERE kId = 31042;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.5 FROM kits WHERE kId = 31043;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.5 FROM kits WHERE kId = 31044;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.4 FROM kits WHERE kId = 31045;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 85.0 FROM kits WHERE kId = 31046;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 42.0 FROM kits WHERE kId = 31047;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.2 FROM kits WHERE kId = 31048;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31049;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31050;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31051;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31052;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31053;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31054;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31055;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31056;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31057;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 12.0 FROM kits WHERE kId = 31058;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 12.0 FROM kits WHERE kId = 31059;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31060;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31061;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31062;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31063;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31064;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31065;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31066;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31067;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 34.0 FROM kits WHERE kId = 31068;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31069;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31070;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31071;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31072;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31073;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31074;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31075;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31076;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31077;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31078;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31079;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.5 FROM kits WHERE kId = 31080;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.8 FROM kits WHERE kId = 31081;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31082;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 5.5 FROM kits WHERE kId = 31083;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31084;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31085;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31086;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31087;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31088;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31089;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31090;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.8 FROM kits WHERE kId = 31091;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.0 FROM kits WHERE kId = 31092;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.2 FROM kits WHERE kId = 31093;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.0 FROM kits WHERE kId = 31094;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 12.0 FROM kits WHERE kId = 31095;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31096;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 5.5 FROM kits WHERE kId = 31097;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 5.0 FROM kits WHERE kId = 31098;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.5 FROM kits WHERE kId = 31099;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.2 FROM kits WHERE kId = 31100;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31101;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.8 FROM kits WHERE kId = 31102;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.8 FROM kits WHERE kId = 31103;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.6 FROM kits WHERE kId = 31104;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.6 FROM kits WHERE kId = 31105;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.2 FROM kits WHERE kId = 31106;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.2 FROM kits WHERE kId = 31107;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.0 FROM kits WHERE kId = 31108;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.0 FROM kits WHERE kId = 31109;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.8 FROM kits WHERE kId = 31110;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.8 FROM kits WHERE kId = 31111;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.8 FROM kits WHERE kId = 31112;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.9 FROM kits WHERE kId = 31113;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.1 FROM kits WHERE kId = 31114;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.4 FROM kits WHERE kId = 31115;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.5 FROM kits WHERE kId = 31116;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31117;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.4 FROM kits WHERE kId = 31118;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.2 FROM kits WHERE kId = 31119;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.6 FROM kits WHERE kId = 31120;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 4.4 FROM kits WHERE kId = 31121;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.1 FROM kits WHERE kId = 31122;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.4 FROM kits WHERE kId = 31123;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.2 FROM kits WHERE kId = 31124;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.0 FROM kits WHERE kId = 31125;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.0 FROM kits WHERE kId = 31126;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.6 FROM kits WHERE kId = 31127;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.1 FROM kits WHERE kId = 31128;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.6 FROM kits WHERE kId = 31129;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.1 FROM kits WHERE kId = 31130;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31131;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31132;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31133;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31134;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31135;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31136;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31137;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31138;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31139;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31140;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31141;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31142;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31143;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 31144;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 31145;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 31146;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.1 FROM kits WHERE kId = 31147;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31148;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31149;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31150;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.3 FROM kits WHERE kId = 31151;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 3.0 FROM kits WHERE kId = 31152;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 240.0 FROM kits WHERE kId = 31153;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 240.0 FROM kits WHERE kId = 31154;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 240.0 FROM kits WHERE kId = 31155;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 240.0 FROM kits WHERE kId = 31156;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 18.0 FROM kits WHERE kId = 31157;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.6 FROM kits WHERE kId = 31158;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 32.0 FROM kits WHERE kId = 31159;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31160;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 21.0 FROM kits WHERE kId = 31161;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.0 FROM kits WHERE kId = 31162;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.0 FROM kits WHERE kId = 31163;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 2.5 FROM kits WHERE kId = 31164;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 1.2 FROM kits WHERE kId = 31165;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 28.0 FROM kits WHERE kId = 31166;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 22.0 FROM kits WHERE kId = 31167;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 31.0 FROM kits WHERE kId = 31168;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 29.0 FROM kits WHERE kId = 31169;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 19.0 FROM kits WHERE kId = 31170;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 20.0 FROM kits WHERE kId = 31171;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.0 FROM kits WHERE kId = 31172;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 9.5 FROM kits WHERE kId = 31173;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.5 FROM kits WHERE kId = 31174;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.5 FROM kits WHERE kId = 31175;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 7.5 FROM kits WHERE kId = 31176;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 10.5 FROM kits WHERE kId = 31177;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 10.5 FROM kits WHERE kId = 31178;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31179;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31180;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31181;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31182;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31183;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31184;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31185;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 6.0 FROM kits WHERE kId = 31186;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.5 FROM kits WHERE kId = 31187;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.7 FROM kits WHERE kId = 31188;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.4 FROM kits WHERE kId = 31189;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.4 FROM kits WHERE kId = 31190;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 38.0 FROM kits WHERE kId = 31191;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 42.0 FROM kits WHERE kId = 31192;
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) SELECT kId, kId, kCode, kColor, 0.05 FROM kits WHERE kId = 31193;

-- Margins, and waste allowances of the kits cut to length.
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31005;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31014;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31015;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31016;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31017;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31018;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31019;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31020;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31021;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31022;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31023;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31024;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31025;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31026;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31027;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31028;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31029;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31030;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31031;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31032;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31033;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31034;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31035;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31036;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31037;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31038;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31039;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31040;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31041;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31042;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31043;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31044;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31045;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31046;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31047;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31048;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31049;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31050;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31051;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31052;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31053;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31054;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31055;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31056;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31057;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31058;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31059;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31060;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31061;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31062;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31063;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31064;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31065;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31066;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31067;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31068;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31069;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31070;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31071;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31072;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31073;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31074;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31075;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31076;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31077;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31078;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31079;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31080;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31081;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31082;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31083;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31084;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31085;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31086;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31087;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31088;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31089;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31090;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31091;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31092;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31093;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31094;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31095;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31096;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31097;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31098;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31099;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31100;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31101;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31102;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31103;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31104;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31105;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31106;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31107;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31108;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31109;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31110;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31111;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31112;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31113;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31114;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31115;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31116;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31117;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31118;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31119;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31120;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31121;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31122;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31123;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31124;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31125;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31126;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31127;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31128;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31129;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31130;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31131;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31132;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31133;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31134;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31135;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31136;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31137;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31138;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31139;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31140;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31141;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31142;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31143;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31144;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31145;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31146;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31147;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31148;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31149;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31150;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31151;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31152;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31153;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31154;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31155;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31156;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31157;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31158;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31159;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31160;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31161;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31162;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31163;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31164;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31165;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31166;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31167;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31168;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31169;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31170;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31171;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31172;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31173;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31174;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31175;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31176;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31177;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31178;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31179;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31180;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31181;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31182;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31183;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31184;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31185;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31186;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31187;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31188;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31189;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31190;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31191;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31192;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kId = 31193;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62010, kId, 3000.0, 2.0 FROM kits WHERE kId = 31005;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62011, kId, 7000.0, 3.0 FROM kits WHERE kId = 31005;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62090, kId, 3000.0, 2.0 FROM kits WHERE kId = 31045;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62091, kId, 7000.0, 3.0 FROM kits WHERE kId = 31045;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62162, kId, 3000.0, 2.0 FROM kits WHERE kId = 31081;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62163, kId, 7000.0, 3.0 FROM kits WHERE kId = 31081;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62164, kId, 3000.0, 2.0 FROM kits WHERE kId = 31082;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62165, kId, 7000.0, 3.0 FROM kits WHERE kId = 31082;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62166, kId, 3000.0, 2.0 FROM kits WHERE kId = 31083;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62167, kId, 7000.0, 3.0 FROM kits WHERE kId = 31083;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62188, kId, 3000.0, 2.0 FROM kits WHERE kId = 31094;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62189, kId, 7000.0, 3.0 FROM kits WHERE kId = 31094;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62190, kId, 3000.0, 2.0 FROM kits WHERE kId = 31095;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62191, kId, 7000.0, 3.0 FROM kits WHERE kId = 31095;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62254, kId, 3000.0, 2.0 FROM kits WHERE kId = 31127;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62255, kId, 7000.0, 3.0 FROM kits WHERE kId = 31127;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62256, kId, 3000.0, 2.0 FROM kits WHERE kId = 31128;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62257, kId, 7000.0, 3.0 FROM kits WHERE kId = 31128;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62258, kId, 3000.0, 2.0 FROM kits WHERE kId = 31129;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62259, kId, 7000.0, 3.0 FROM kits WHERE kId = 31129;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62260, kId, 3000.0, 2.0 FROM kits WHERE kId = 31130;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62261, kId, 7000.0, 3.0 FROM kits WHERE kId = 31130;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62348, kId, 3000.0, 2.0 FROM kits WHERE kId = 31174;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62349, kId, 7000.0, 3.0 FROM kits WHERE kId = 31174;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62350, kId, 3000.0, 2.0 FROM kits WHERE kId = 31175;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62351, kId, 7000.0, 3.0 FROM kits WHERE kId = 31175;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62352, kId, 3000.0, 2.0 FROM kits WHERE kId = 31176;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62353, kId, 7000.0, 3.0 FROM kits WHERE kId = 31176;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62354, kId, 3000.0, 2.0 FROM kits WHERE kId = 31177;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62355, kId, 7000.0, 3.0 FROM kits WHERE kId = 31177;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62356, kId, 3000.0, 2.0 FROM kits WHERE kId = 31178;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62357, kId, 7000.0, 3.0 FROM kits WHERE kId = 31178;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62358, kId, 3000.0, 2.0 FROM kits WHERE kId = 31179;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62359, kId, 7000.0, 3.0 FROM kits WHERE kId = 31179;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62360, kId, 3000.0, 2.0 FROM kits WHERE kId = 31180;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62361, kId, 7000.0, 3.0 FROM kits WHERE kId = 31180;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62362, kId, 3000.0, 2.0 FROM kits WHERE kId = 31181;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62363, kId, 7000.0, 3.0 FROM kits WHERE kId = 31181;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62364, kId, 3000.0, 2.0 FROM kits WHERE kId = 31182;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62365, kId, 7000.0, 3.0 FROM kits WHERE kId = 31182;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62366, kId, 3000.0, 2.0 FROM kits WHERE kId = 31183;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62367, kId, 7000.0, 3.0 FROM kits WHERE kId = 31183;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62368, kId, 3000.0, 2.0 FROM kits WHERE kId = 31184;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62369, kId, 7000.0, 3.0 FROM kits WHERE kId = 31184;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62370, kId, 3000.0, 2.0 FROM kits WHERE kId = 31185;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62371, kId, 7000.0, 3.0 FROM kits WHERE kId = 31185;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62372, kId, 3000.0, 2.0 FROM kits WHERE kId = 31186;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62373, kId, 7000.0, 3.0 FROM kits WHERE kId = 31186;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62374, kId, 3000.0, 2.0 FROM kits WHERE kId = 31187;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62375, kId, 7000.0, 3.0 FROM kits WHERE kId = 31187;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62376, kId, 3000.0, 2.0 FROM kits WHERE kId = 31188;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62377, kId, 7000.0, 3.0 FROM kits WHERE kId = 31188;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62378, kId, 3000.0, 2.0 FROM kits WHERE kId = 31189;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62379, kId, 7000.0, 3.0 FROM kits WHERE kId = 31189;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62380, kId, 3000.0, 2.0 FROM kits WHERE kId = 31190;
INSERT INTO kitWaste (kwId, kwKit, kwLength, kwWaste) SELECT 62381, kId, 7000.0, 3.0 FROM kits WHERE kId = 31190;

-- The motors as the printouts name them.
UPDATE kits SET kName = 'Двигун ' || kCode WHERE kGroup = 5003 AND kCode IN
  ('Nice Spin 6031', 'Nice Spin 6041', 'Nice Shel 75 KCE', 'Nice SU 2000', 'Marantec Comfort 270', 'Drevix 800 C',
   'Drevix 1200 B', 'GM-D-100');

COMMIT;
