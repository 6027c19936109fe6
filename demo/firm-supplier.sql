-- The supplier's installation: this code and name together make it the supplier.
SET BAIL ON;

INSERT INTO firms (fId, fCid, fName, fAdress, fPhone, fMobile)
    VALUES (1, '11111111', 'ТОВ "Меривейн"', 'м. Київ, вул. Заводська, 1', '044 000-00-00', '050 000-00-00');

COMMIT;
