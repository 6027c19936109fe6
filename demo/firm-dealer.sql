-- A registered dealer's installation: its code is its client id at the supplier.
SET BAIL ON;

INSERT INTO firms (fId, fCid, fName, fAdress, fPhone, fMobile)
    VALUES (1, '25', 'ФОП "Демо-дилер"', 'м. Львів, вул. Торгова, 5', '032 000-00-00', '067 000-00-00');

COMMIT;
