-- Reference rows every installation has: order states, currencies, products with their rates,
-- units and the "no colour" colour.
SET BAIL ON;

INSERT INTO orderState (osId, osname) VALUES (1, 'Прорахунок');
INSERT INTO orderState (osId, osname) VALUES (2, 'Підготовлений до відправки');
INSERT INTO orderState (osId, osname) VALUES (3, 'Надісланий');
INSERT INTO orderState (osId, osname) VALUES (4, 'В роботі');
INSERT INTO orderState (osId, osname) VALUES (5, 'На складі');
INSERT INTO orderState (osId, osname) VALUES (6, 'Відвантажений');
INSERT INTO orderState (osId, osname) VALUES (7, 'Відхилений');

INSERT INTO currency (crcId, crcName, crcShortName) VALUES (980, 'Гривня', 'UAH');
INSERT INTO currency (crcId, crcName, crcShortName) VALUES (978, 'Євро', 'EUR');
INSERT INTO currency (crcId, crcName, crcShortName) VALUES (840, 'Долар США', 'USD');

-- Item texts begin with these names; the calculators look their margins and rates up by them.
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (1, 'Ролета захисна', 1, 1, 10, 978, 'ASK');
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (13, 'Гаражні ворота Brevask', 1, 1, 10, 978, 'ASK');
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (14, 'Гаражні ворота Quelmo', 1, 1, 10, 978, 'ASK');

INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 1, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 13, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 14, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 1, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 13, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 14, 45.5, 45.5, 45.0, 1);

INSERT INTO units (unitId, unitName) VALUES (1, 'шт');
INSERT INTO units (unitId, unitName) VALUES (2, 'м');
INSERT INTO units (unitId, unitName) VALUES (3, 'м2');
INSERT INTO units (unitId, unitName) VALUES (4, 'кг');

INSERT INTO colors (colId, colName, colR, colG, colB, colRal, colPriority)
    VALUES (0, 'Без кольору', 255, 255, 255, '', 0);

COMMIT;
