-- The supplier's installation: this code and name together make it the supplier.
SET BAIL ON;

INSERT INTO firms (fId, fCid, fName, fAdress, fPhone, fMobile)
    VALUES (1, '11111111', 'ТОВ "Меривейн"', 'м. Київ, вул. Заводська, 1', '044 000-00-00', '050 000-00-00');

-- The supplier's information messages: two published already, the newest still waiting to be
-- sent by the next synchronisation.
INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, msgNeedToSend, msgRecipient)
    VALUES (1, '2026-11-02', 'Зимовий графік відвантажень', 'З 1 грудня відвантаження щовівторка та щочетверга.', 0, 0, 0);
INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, msgNeedToSend, msgRecipient)
    VALUES (2, '2026-11-20', 'Нові кольори ламелей', 'До каталогу додано кольори антрацит і графіт.', 1, 0, 0);
INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, msgNeedToSend, msgRecipient)
    VALUES (3, '2026-12-10', 'Святкові дні', 'З 31 грудня по 2 січня склад не працює.', 0, 1, 0);
ALTER SEQUENCE MESSAGES_MSGID_GEN RESTART WITH 3;

COMMIT;

-- Two dealers' registration requests waiting for the supplier's confirmation (the registration
-- list of "Обробка даних"); each is answered under its request's file name.
INSERT INTO firmreg (frID, frCid, frName, frAdress, frPhone, frMobile, frState, frFilename)
    VALUES (1, '22222222', 'ФОП "Сонячні ролети"', 'м. Вінниця, вул. Соборна, 12', '0432 11-22-33', '067 123-45-67', 0, '261208101502117_firmreg_1.frg');
INSERT INTO firmreg (frID, frCid, frName, frAdress, frPhone, frMobile, frState, frFilename)
    VALUES (2, '22222222', 'ТОВ "Брама-Схід"', 'м. Харків, просп. Науки, 40', '057 700-10-20', '050 765-43-21', 0, '261211164233508_firmreg_1.frg');

COMMIT;
