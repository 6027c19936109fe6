-- Demo clients: two groups, the dealer's own retail client with code 1, firms and the demo dealer
-- (its code is the one the dealer's firm row carries), and dated discounts per product.
SET BAIL ON;

INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (100, 'Дилери', '', '', '', '', '', 1, 0);
INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (101, 'Будівельні компанії', '', '', '', '', '', 1, 0);

INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (1, 'Роздрібний покупець', '', '', '', '', 'Клієнт для роздрібних замовлень', 0, 0);
INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (2, 'ТОВ "Будмонтаж"', 'м. Київ, вул. Будівельників, 12', '044 111-22-33', '050 111-22-33',
            'office@budmontazh.example', '', 0, 101);
INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (3, 'ПП "Захист-Дім"', 'м. Житомир, вул. Київська, 3', '0412 33-44-55', '067 333-44-55',
            'zakhyst@example.com', '', 0, 101);
INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (4, 'Іваненко Петро Семенович', 'м. Київ, вул. Садова, 7, кв. 15', '', '063 444-55-66', '', '', 0, 0);
INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)
    VALUES (25, 'ФОП "Демо-дилер"', 'м. Львів, вул. Торгова, 5', '032 000-00-00', '067 000-00-00',
            'dealer@example.com', 'Дилер', 0, 100);

-- A later row replaces an earlier one from its date on.
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01 00:00:00', 2, 1, 5);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2025-01-01 00:00:00', 2, 1, 7);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01 00:00:00', 2, 13, 3);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-06-01 00:00:00', 3, 1, 4);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01 00:00:00', 25, 1, 15);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01 00:00:00', 25, 13, 10);
INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01 00:00:00', 25, 14, 10);

COMMIT;
