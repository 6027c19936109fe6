-- Rights and demo users. Passwords are stored as the upper-case hex MD5 of their
-- Windows-1251 bytes: admin/admin, manager/manager, trainee/trainee. The trainee has no
-- right row and so counts as "trainee".
SET BAIL ON;

INSERT INTO userRights (urid, urName) VALUES (1, 'admin');
INSERT INTO userRights (urid, urName) VALUES (2, 'production_manager');

INSERT INTO users (usId, usName, usPassword, usRights, usActive)
    VALUES (1, 'admin', '21232F297A57A5A743894A0E4A801FC3', 1, 1);
INSERT INTO users (usId, usName, usPassword, usRights, usActive)
    VALUES (2, 'manager', '1D0258C2440A8D19E716292B231E3190', 2, 1);
INSERT INTO users (usId, usName, usPassword, usRights, usActive)
    VALUES (3, 'trainee', '3961A903097F9CB79F07DAE17BAC2F11', 0, 1);

COMMIT;
