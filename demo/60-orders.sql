-- Demo orders in several states, with their items, component lines and calculator inputs, so that
-- the journal has orders to open. Item prices are in the order currency, before the order margin:
-- the prices agreed with the client, which may differ from what the lines add up to today.
SET BAIL ON;

-- Rates of the last days, so that new orders convert at a current rate.
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 1, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 13, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-02', 978, 14, 47.2, 47.2, 46.8, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 1, 47.35, 47.35, 46.9, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 13, 47.35, 47.35, 46.9, 1);
INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)
    VALUES ('2025-06-03', 978, 14, 47.35, 47.35, 46.9, 1);

-- 1: a calculation in hryvnias, two roller shutters, order margin 20 and discount 5.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (1, 2, 13970.70, 1, '2025-02-10', 20, 5, 0, 0, 'Офіс, другий поверх', 0, 11111111, 980, 1, 0, 0, 45.5);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (1, 1, 1, 'Ролета захисна, 1200x1500, PD 45, білий/білий, двигун', 2, 5460, 5, 45.5, 12448.80);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (1, 2, 1, 'Ролета захисна, 800x1000, PD 45, коричневий/білий, пружина', 1, 1335, 5, 45.5, 1521.90);

-- 2: in work, in euros, one door with installation.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orIDImport, orDateImport, orDateInWork, orAuthor, orCurrency, orUser,
                    orCheckDel, orNeedSync, orExchangeRate)
    VALUES (2, 3, 1479.23, 4, '2025-03-03', 10, 0, 10, 0, 'Монтаж у квітні', 1, 77, '2025-03-04 10:15:00',
            '2025-03-05 09:00:00', 11111111, 978, 2, 0, 0, 45.5);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (2, 1, 1, 'Гаражні ворота Brevask, 2500x2125/S-Type: вузька вагонка, ручний', 1, 1222.5, 0, 45.5,
            1344.75);

-- 3: a dealer's order that was sent, three pieces at a price that does not divide evenly.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (3, 1, 10000, 3, '2025-04-15', 0, 0, 0, 0, '', 0, 25, 980, 1, 0, 0, 45.5);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (3, 1, 1, 'Ролета захисна, 600x600, PD 45, білий/білий, пружина', 3, 3333.33, 0, 45.5, 10000);

-- 4: shipped, with an installation sum.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (4, 4, 7296, 6, '2025-05-20', 20, 0, 0, 1500, 'Приватний будинок', 1, 11111111, 980, 1, 0, 0, 47.2);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (4, 1, 1, 'Ролета захисна, 2000x2200, PA 55, антрацит/білий, двигун', 1, 4830, 0, 47.2, 5796);

-- 5: rejected, never priced.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (5, 2, 0, 7, '2025-06-02', 20, 0, 0, 0, 'Клієнт відмовився', 0, 11111111, 980, 1, 0, 0, 47.2);

-- The door: every line and every input slot the door calculator stores for it on the demo
-- catalogue, priced from the price list (prices in the product's currency, as the calculator
-- writes them). The door tests recompute it and print these statements anew when the catalogue or
-- the rules change.
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 1, 'PNL SWG 500', 1, 3, 2.528, 18, 2, 10, 5.2, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 2, 'PNL SWG 610', 1, 1, 2.528, 21.5, 2, 10, 6.3, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 3, '40TM500L', 0, 3, 1, 0.9, 0, 12, 0.15, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 4, '40TM500R', 0, 3, 1, 0.9, 0, 12, 0.15, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 5, '40TM610L', 0, 1, 1, 0.9, 0, 12, 0.15, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 6, '40TM610R', 0, 1, 1, 0.9, 0, 12, 0.15, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 7, '1031RES-6090', 0, 1, 2.528, 6.5, 2, 12, 0.9, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 8, '1038-6090', 0, 1, 2.528, 7.9, 0, 0, 0, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 9, '1035', 7, 1, 2.528, 3.1, 0, 0, 0, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 10, '417', 0, 2, 1, 1.6, 0, 12, 0.25, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 11, '420RZ10R', 0, 6, 1, 1.5, 0, 12, 0.25, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 12, '450SZ', 0, 6, 1, 1.2, 0, 12, 0.2, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 13, '420HZ10R', 0, 3, 1, 1.1, 0, 12, 0.2, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 14, '428TAI-S', 0, 1, 1, 2.2, 0, 12, 0.3, 1, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 15, '574RES', 0, 10, 1, 1.1, 0, 12, 0.12, 1, 1, 1, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 16, '643BL', 7, 1, 1, 3.2, 0, 12, 0.2, 4, 1, 1, 1);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 17, '200EKO', 0, 1, 1, 3.5, 0, 12, 0.3, 4, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 18, '1056-8', 0, 1, 2.325, 0.4, 2, 12, 0.02, 4, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 19, 'RSCHT20', 0, 1, 1, 38, 0, 12, 9, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 20, 'RSCVB20Z', 0, 1, 1, 34, 0, 12, 8, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 21, '1085-2260', 7, 2, 1, 4.5, 0, 12, 0.6, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 22, '915VRA5490', 0, 1, 2.505, 2.8, 2, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 23, '1085-2535', 7, 1, 1, 4.5, 0, 12, 0.6, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 24, '215C-B6500', 0, 1, 2.63, 5.5, 2, 12, 1, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 25, '2602', 0, 2, 1, 1.8, 0, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 26, '3022HD', 0, 4, 1, 1.8, 0, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 27, '3021HL', 0, 4, 1, 1.8, 0, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 28, '3021S', 0, 4, 1, 1.8, 0, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 29, '2100S', 7, 1, 1, 2, 0, 12, 0.2, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 30, '870RS', 0, 2, 1, 1.8, 0, 12, 0.3, 2, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 31, '702GBL6000', 0, 1, 2.7, 9, 2, 12, 2.2, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 32, '310K', 0, 1, 1, 5, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 33, '325', 0, 2, 1, 1.5, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 34, 'USA-B', 0, 2, 1, 2.2, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 35, '1065', 0, 2, 1, 0.3, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 36, '563SL', 0, 1, 1, 4.2, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 37, '563SR', 0, 1, 1, 4.2, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 38, '656SL', 0, 1, 1, 2.8, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 39, '656SR', 0, 1, 1, 2.8, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 40, 'FF05NL8', 0, 1, 1, 18, 0, 12, 1.2, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 41, '711A-75', 0, 2, 1, 0.8, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 42, '503-PP-250', 0, 2, 2.97, 0.6, 2, 12, 0.05, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 43, '521', 0, 2, 1, 0.9, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 44, '516', 0, 2, 1, 0.4, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 45, '511', 0, 2, 1, 0.3, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 46, 'VL45-1-710PS', 0, 1, 0.6, 27, 0, 12, 2.43, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 47, 'VR45-1-710PS', 0, 1, 0.6, 27, 0, 12, 2.43, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 48, 'FF200', 0, 1, 1, 3.2, 0, 12, 0.4, 3, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 49, '2066-10P', 0, 8, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 50, '1052BV', 0, 88, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 51, '1062B', 0, 12, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 52, '1062BF12', 0, 18, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 53, '1062M', 0, 30, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 54, '1006B12', 0, 2, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 55, '1070BF', 0, 24, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 56, '1068M', 0, 30, 1, 0.05, 0, 12, 0.005, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 57, 'LBL BRV 9030', 0, 1, 1, 0.1, 0, 12, 0, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 58, 'LBL BRV TECH', 0, 1, 1, 0.1, 0, 12, 0, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 59, 'LBL BRV ATNT', 0, 1, 1, 0.1, 0, 12, 0, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 60, 'LBL DOOR LBR', 0, 1, 1, 0.1, 0, 12, 0, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 61, 'BRV MNL NL', 0, 1, 1, 0.3, 0, 12, 0.05, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 62, 'BRV MNL', 0, 1, 1, 0.3, 0, 12, 0.05, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 63, 'BOX 372519', 0, 1, 1, 3, 0, 12, 1, 5, 1, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 64, 'BVK PANEL', 0, 1, 1, 1222.5, 0, 0, 0, 0, 1, 0, 0);
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 1, '2500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 2, '2125');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 3, '300');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 4, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 5, 'Brevask');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 6, 'гаражні');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 7, 'стандартний');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 8, 'S-Type: вузька вагонка');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 9, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 10, 'ручний');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 11, 'справа');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 13, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 14, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 15, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 16, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 17, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 18, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 19, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 20, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 21, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 26, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 27, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 28, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 29, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 30, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 31, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 32, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 33, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 34, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 35, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 36, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 37, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 38, '15 тис. циклів');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 39, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 40, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 41, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 42, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 43, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 44, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 46, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 47, 'вудгрейн');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 48, '54,7');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 49, '8,4');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 50, 'праві');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 51, '100K');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 52, '2');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 53, 'FF05NL8');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 54, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 55, '1038');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 56, '500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 57, '500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 58, '500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 59, '610');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 65, '1031RES');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 66, '1035');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 67, '35');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 68, 'true');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 69, '20');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 70, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 71, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 72, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 73, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 75, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 76, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 77, '0');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 81, '111,5');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 87, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 103, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 110, '3-15-3');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 111, '4,5 x 51 x 600  ( 100K+ )');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 112, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 113, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 114, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 115, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 116, 'торсіон');

-- The roller shutters: every line and every input slot the roller-shutter calculator stores for
-- them on the demo catalogue (prices in the product's currency, as the calculator writes them).
-- The rollers tests recompute them and print these statements anew when the catalogue changes.
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 1, 'SK 45/165', 1, 1, 1.19, 7.12, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 2, 'PD 45', 1, 31, 1.13, 3.07, 8, 5, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 3, 'SW 4006', 0, 1, 1.145, 2.4, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 4, 'PP 53+', 1, 2, 1.355, 2.83, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 5, 'IS 11', 0, 4, 1.335, 0.3, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 6, 'ES 45', 1, 1, 1.13, 2.7, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 7, 'BS 45/165', 1, 1, 1, 4.75, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 8, 'APA 45/2', 0, 32, 1, 0.06, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 9, 'ZP 12', 1, 6, 1, 0.12, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 10, 'BBC 40', 0, 1, 1, 1.2, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 11, 'LO 28', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 12, 'KT 30', 1, 2, 0.053, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 13, 'Nero 35/6', 0, 1, 1, 69, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 14, 'MT 35', 0, 1, 1, 2.5, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 15, 'AC 40', 0, 1, 1, 2.5, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 16, 'WBM 3', 0, 2, 1, 1.5, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 17, 'PW 40', 0, 4, 1, 0.2, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 18, 'LBL 5020', 0, 1, 1, 0.05, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 19, 'RVT 4x10', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 20, 'RVT 4x8', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 21, 'PIN 4x32', 0, 1, 1, 0.03, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 1, '1200');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 2, '1500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 3, '2');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 4, 'PD 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 5, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 6, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 7, 'неперфорований');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 8, 'двигун');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 9, 'справа');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 10, 'вішалки-блокади');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 11, 'касета');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 12, 'передача з петлею 90 градусів');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 13, 'направляюча для шнура 500 мм');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 14, 'Nero 35/6');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 16, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 18, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 19, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 20, 'заглушки');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 21, 'проста');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 22, 'PP 53+');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 23, '40');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 24, '165');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 25, 'ES 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 26, '3,121');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 27, '7,094');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 28, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 30, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 31, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 32, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 33, 'без радіоуправління');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 35, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 36, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 37, 'true');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 38, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 39, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 40, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 41, 'false');
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 1, 'SK 45/137', 1, 1, 0.79, 6.42, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 2, 'PD 45', 2, 21, 0.73, 3.38, 8, 5, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 3, 'SW 4006', 0, 1, 0.74, 2.4, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 4, 'PP 53+', 1, 2, 0.883, 2.83, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 5, 'IS 11', 0, 4, 0.863, 0.3, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 6, 'ES 45+', 1, 1, 0.73, 3, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 7, 'IS 19', 0, 1, 0.73, 0.4, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 8, 'SPR 4006', 0, 1, 1, 4.1, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 9, 'PSPR', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 10, 'BS 45/137', 1, 1, 1, 4.28, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 11, 'APA 45/2', 0, 22, 1, 0.06, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 12, 'ZP 12', 1, 4, 1, 0.12, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 13, 'BF 40', 1, 2, 1, 0.15, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 14, 'ZM2+', 0, 1, 1, 6.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 15, 'SAL', 0, 2, 0.29, 1.1, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 16, 'BBC 40', 0, 1, 1, 1.2, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 17, 'LO 28', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 18, 'WM 130', 0, 2, 1, 0.35, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 19, 'PZ 45', 0, 2, 1, 0.3, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 20, 'KT 30', 1, 2, 0.053, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 21, 'LBL 5020', 0, 1, 1, 0.05, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 22, 'RVT 4x10', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 23, 'RVT 4x8', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 24, 'PIN 4x32', 0, 1, 1, 0.03, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 1, '800');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 2, '1000');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 3, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 4, 'PD 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 5, 'коричневий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 6, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 7, 'неперфорований');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 8, 'пружина');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 9, 'справа');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 10, 'замок на ключ жовтий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 11, 'касета');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 12, 'передача з петлею 90 градусів');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 13, 'направляюча для шнура 500 мм');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 16, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 18, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 19, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 20, 'заглушки');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 21, 'проста');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 22, 'PP 53+');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 23, '40');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 24, '137');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 25, 'ES 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 26, '1,211');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 27, '3,104');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 28, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 30, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 31, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 32, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 35, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 36, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 37, 'true');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 38, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 39, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 40, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 41, 'false');
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 1, 'SK 45/137', 1, 1, 0.59, 6.42, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 2, 'PD 45', 1, 12, 0.53, 3.07, 8, 5, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 3, 'SW 4006', 0, 1, 0.54, 2.4, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 4, 'PP 53+', 1, 2, 0.483, 2.83, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 5, 'IS 11', 0, 4, 0.463, 0.3, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 6, 'ES 45+', 1, 1, 0.53, 3, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 7, 'IS 19', 0, 1, 0.53, 0.4, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 8, 'SPR 4006', 0, 1, 1, 4.1, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 9, 'PSPR', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 10, 'BS 45/137', 1, 1, 1, 4.28, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 11, 'APA 45/2', 0, 12, 1, 0.06, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 12, 'ZP 12', 1, 4, 1, 0.12, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 13, 'BF 40', 1, 2, 1, 0.15, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 14, 'ZM2+', 0, 1, 1, 6.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 15, 'SAL', 0, 2, 0.19, 1.1, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 16, 'BBC 40', 0, 1, 1, 1.2, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 17, 'LO 28', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 18, 'WM 130', 0, 2, 1, 0.35, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 19, 'PZ 45', 0, 2, 1, 0.3, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 20, 'KT 30', 1, 2, 0.053, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 21, 'LBL 5020', 0, 1, 1, 0.05, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 22, 'RVT 4x10', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 23, 'RVT 4x8', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 24, 'PIN 4x32', 0, 1, 1, 0.03, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 1, '600');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 2, '600');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 3, '3');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 4, 'PD 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 5, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 6, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 7, 'неперфорований');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 8, 'пружина');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 9, 'справа');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 10, 'замок на ключ жовтий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 11, 'касета');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 12, 'передача з петлею 90 градусів');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 13, 'направляюча для шнура 500 мм');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 16, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 18, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 19, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 20, 'заглушки');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 21, 'проста');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 22, 'PP 53+');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 23, '40');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 24, '137');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 25, 'ES 45');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 26, '0,451');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 27, '1,288');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 28, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 30, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 31, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 32, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 35, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 36, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 37, 'true');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 38, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 39, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 40, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 41, 'false');
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 1, 'SK 45/250', 1, 1, 1.99, 9.25, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 2, 'PA 55', 5, 37, 1.918, 4.8, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 3, 'SW 6006', 0, 1, 1.94, 3.6, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 4, 'PP 66+', 1, 2, 1.97, 3.15, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 5, 'IS 11', 0, 4, 1.95, 0.3, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 6, 'ES 55', 1, 1, 1.918, 2.8, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 7, 'BS 45/250', 1, 1, 1, 6.17, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 8, 'APA 55/2', 0, 38, 1, 0.06, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 9, 'ZP 12', 1, 8, 1, 0.12, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 10, 'BBC 60', 0, 1, 1, 1.6, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 11, 'LO 28', 0, 1, 1, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 12, 'SBB 12100', 0, 1, 1, 1.8, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 13, 'KT 30', 1, 2, 0.066, 0.9, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 14, 'Nero 45/20', 0, 1, 1, 90, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 15, 'MT 45', 0, 1, 1, 2.5, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 16, 'AC 60', 0, 1, 1, 2.5, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 17, 'WBD 3', 0, 4, 1, 1.9, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 18, 'PW 60', 0, 8, 1, 0.25, 0, 15, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 19, 'LBL 5020', 0, 1, 1, 0.05, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 20, 'RVT 4x10', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 21, 'RVT 4x8', 0, 1, 1, 0.02, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)
    VALUES (4, 1, 22, 'PIN 4x32', 0, 1, 1, 0.03, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 1, '2000');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 2, '2200');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 3, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 4, 'PA 55');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 5, 'антрацит');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 6, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 7, 'неперфорований');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 8, 'двигун');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 9, 'справа');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 10, 'вішалки-блокади');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 11, 'касета');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 12, 'передача з петлею 90 градусів');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 13, 'направляюча для шнура 500 мм');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 14, 'Nero 45/20');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 16, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 18, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 19, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 20, 'заглушки');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 21, 'проста');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 22, 'PP 66+');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 23, '60');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 24, '250');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 25, 'ES 55');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 26, '11,514');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 27, '19,516');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 28, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 30, 'білий');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 31, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 32, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 33, 'без радіоуправління');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 35, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 36, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 37, 'true');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 38, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 39, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 40, 'false');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (4, 1, 41, 'false');

COMMIT;

-- New orders are numbered after the demo ones.
ALTER SEQUENCE ORDERS_ORID_GEN RESTART WITH 100;
COMMIT;
