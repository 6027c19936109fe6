-- Demo orders in several states, with their items, component lines and calculator inputs, so that
-- the journal has orders to open. Prices are in the order currency, before the order margin.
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
    VALUES (1, 1, 1, 'Ролета захисна, 1200x1500, ПД-45, білий', 2, 5460, 5, 45.5, 12448.80);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (1, 2, 1, 'Ролета захисна, 800x1000, ПД-45, коричневий', 1, 1335, 5, 45.5, 1521.90);

-- 2: in work, in euros, one door with installation.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orIDImport, orDateImport, orDateInWork, orAuthor, orCurrency, orUser,
                    orCheckDel, orNeedSync, orExchangeRate)
    VALUES (2, 3, 1452, 4, '2025-03-03', 10, 0, 10, 0, 'Монтаж у квітні', 1, 77, '2025-03-04 10:15:00',
            '2025-03-05 09:00:00', 11111111, 978, 2, 0, 0, 45.5);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (2, 1, 1, 'Гаражні ворота Brevask, 2500x2125/гофра, ручний', 1, 1200, 0, 45.5, 1320);

-- 3: a dealer's order that was sent, three pieces at a price that does not divide evenly.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (3, 1, 10000, 3, '2025-04-15', 0, 0, 0, 0, '', 0, 25, 980, 1, 0, 0, 45.5);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (3, 1, 1, 'Ролета захисна, 600x600, ПД-45, білий', 3, 3333.33, 0, 45.5, 10000);

-- 4: shipped, with an installation sum.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (4, 4, 7296, 6, '2025-05-20', 20, 0, 0, 1500, 'Приватний будинок', 1, 11111111, 980, 1, 0, 0, 47.2);
INSERT INTO orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity, odItemPrice,
                         odItemDiscount, odER, odItemCost)
    VALUES (4, 1, 1, 'Ролета захисна, 2000x2200, ПД-55, антрацит', 1, 4830, 0, 47.2, 5796);

-- 5: rejected, never priced.
INSERT INTO orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount, orInstall, orInstallSum,
                    orDetail, orExport, orAuthor, orCurrency, orUser, orCheckDel, orNeedSync, orExchangeRate)
    VALUES (5, 2, 0, 7, '2025-06-02', 20, 0, 0, 0, 'Клієнт відмовився', 0, 11111111, 980, 1, 0, 0, 47.2);

-- Component lines of the first order's items.
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity,
                       orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,
                       orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 1, 'PD45', 0, 11, 1.2, 4.1, 0, 20, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity,
                       orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,
                       orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 1, 2, 'BOX165', 0, 1, 1.2, 14.5, 0, 20, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity,
                       orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,
                       orCalcCalcPW, orCalcCalcBPW)
    VALUES (1, 2, 1, 'PD45', 0, 7, 0.8, 4.1, 0, 20, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity,
                       orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,
                       orCalcCalcPW, orCalcCalcBPW)
    VALUES (2, 1, 1, 'BVK PANEL', 0, 1, 1, 1200, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQuantity,
                       orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,
                       orCalcCalcPW, orCalcCalcBPW)
    VALUES (3, 1, 1, 'PD45', 0, 5, 0.6, 4.1, 0, 0, 0, 0, 0, 0, 0);

-- The calculators' inputs: width, height and quantity of each roller shutter, the door's size and brand.
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 1, '1200');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 2, '1500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 1, 3, '2');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 1, '800');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 2, '1000');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (1, 2, 3, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 1, '2500');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 2, '2125');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 4, '1');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, 5, 'Brevask');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 1, '600');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 2, '600');
INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (3, 1, 3, '3');

COMMIT;

-- New orders are numbered after the demo ones.
ALTER SEQUENCE ORDERS_ORID_GEN RESTART WITH 100;
COMMIT;
