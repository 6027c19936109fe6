-- The blinds catalogue of the demo installation: kinds, subtypes, colours with their codes and
-- the price rows, so that every kind and subtype the blinds calculator offers can be priced, and
-- the four blinds products with their rates. Horizontal and vertical blinds are priced per m²,
-- fabric rollers per piece by width class (the class is the largest width in cm). The prices are
-- made up.
SET BAIL ON;

-- Item texts begin with these names; the calculator looks their margins and rates up by them.
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (20, 'Жалюзі горизонтальні', 1, 1, 10, 978, 'ASK');
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (21, 'Жалюзі вертикальні', 1, 1, 10, 978, 'ASK');
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (22, 'Тканинні ролети', 1, 1, 10, 978, 'ASK');
INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)
    VALUES (23, 'Тканинні ролети день-ніч', 1, 1, 10, 978, 'ASK');

INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 20, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 21, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 22, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2024-01-01', 978, 23, 42.0, 42.0, 41.5, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 20, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 21, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 22, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-01-01', 978, 23, 45.5, 45.5, 45.0, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 20, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 21, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 22, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 23, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 20, 47.35, 47.35, 46.9, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 21, 47.35, 47.35, 46.9, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 22, 47.35, 47.35, 46.9, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 23, 47.35, 47.35, 46.9, 1);

-- Kinds and their subtypes.
INSERT INTO blTypes (bltId, bltName, bltActive) VALUES (1, 'жалюзі горизонтальні', 1);
INSERT INTO blTypes (bltId, bltName, bltActive) VALUES (2, 'жалюзі вертикальні', 1);
INSERT INTO blTypes (bltId, bltName, bltActive) VALUES (3, 'тканинні ролети', 1);
INSERT INTO blTypes (bltId, bltName, bltActive) VALUES (4, 'тканинні ролети день-ніч', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (1, 1, 'металеві', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (2, 1, 'Venus', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (3, 1, 'Magnus', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (4, 1, 'дерев’яні', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (5, 2, 'тканинні 89 мм', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (6, 2, 'пластикові 89 мм', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (7, 3, 'стандарт/міні', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (8, 3, 'касетні з плоскими напр.', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (9, 3, 'касетні з П-подібними напр.', 1);
INSERT INTO blSubTypes (blsId, blsType, blsName, blsActive) VALUES (10, 4, 'стандарт/міні', 1);

-- Colours by kind and subtype, and their codes.
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (1, 1, 1, 'білий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (2, 1, 1, 'перламутровий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (3, 1, 1, 'мармуровий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (4, 1, 1, 'перфорований', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (5, 1, 1, 'кольоровий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (6, 1, 2, 'білий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (7, 1, 2, 'кольоровий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (8, 1, 3, 'білий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (9, 1, 3, 'перламутровий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (10, 1, 4, 'бамбук', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (11, 1, 4, 'горіх', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (12, 2, 5, 'Лайн', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (13, 2, 5, 'Сатин', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (14, 2, 6, 'білий', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (15, 3, 7, 'Льон', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (16, 3, 7, 'Блекаут', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (17, 3, 8, 'Льон', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (18, 3, 9, 'Льон', 1);
INSERT INTO blColors (blcID, blcType, blcSubType, blcName, blcActive) VALUES (19, 4, 10, 'Зебра', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (1, '900', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (2, '6603', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (2, '205', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (3, '4020', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (4, '99', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (5, '1001', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (5, '2020', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (6, '900', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (7, '3030', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (8, '900', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (9, '475', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (10, 'B01', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (11, 'W12', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (12, '0225', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (12, '0890', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (13, '4120', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (14, '0001', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (15, '1000', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (15, '1001', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (16, '2000', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (17, '1000', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (18, '1000', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (19, 'Z01', 1);
INSERT INTO blColorCodes (blccColor, blccName, blccActive) VALUES (19, 'Z02', 1);

-- Prices: metal, Venus and Magnus blinds by colour option and headrail ("0" white, "1" in the
-- blinds' colour); fabric rollers by width class; every other kind one price per colour.
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 1, 'білий', '0', 18.5, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 2, 'перламутрові', '0', 21.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 3, 'мармурові', '0', 22.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 4, 'перфоровані', '0', 23.5, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 5, 'кольорові', '0', 19.5, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 1, 5, 'кольорові', '1', 24.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 2, 6, 'білий', '0', 32.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 2, 7, 'кольорові', '0', 34.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 3, 8, 'білий', '0', 38.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 3, 9, 'перламутрові', '0', 41.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 4, 10, '', '', 55.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (1, 4, 11, '', '', 62.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (2, 5, 12, '', '', 14.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (2, 5, 13, '', '', 16.5, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (2, 6, 14, '', '', 12.0, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '60', 28, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '80', 33, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '100', 39, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '120', 45, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '150', 54, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 15, '', '200', 68, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 16, '', '60', 35, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 16, '', '100', 48, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 16, '', '150', 66, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 7, 16, '', '200', 82, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 8, 17, '', '60', 52, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 8, 17, '', '100', 64, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 8, 17, '', '150', 79, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 8, 17, '', '200', 95, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 9, 18, '', '60', 58, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 9, 18, '', '100', 70, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 9, 18, '', '150', 86, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (3, 9, 18, '', '200', 104, 1);
INSERT INTO blPrices (blpType, blpSubType, blpColor, blpOption, blpOption2, blpPrice, blpActive) VALUES (4, 10, 19, '', '', 46.0, 1);
