-- The installation-wide settings; the settings window only updates these rows.
SET BAIL ON;

INSERT INTO options (optName, optValue) VALUES ('Base discount', '0');
INSERT INTO options (optName, optValue) VALUES ('Base margin', '20');
INSERT INTO options (optName, optValue) VALUES ('Base install', '0');
INSERT INTO options (optName, optValue) VALUES ('Base currency', 'UAH');
INSERT INTO options (optName, optValue) VALUES ('Port firebird', '3050');
INSERT INTO options (optName, optValue) VALUES ('FTP server', '127.0.0.1:2121');
INSERT INTO options (optName, optValue) VALUES ('FTP user', 'orvenix');
INSERT INTO options (optName, optValue) VALUES ('FTP password', 'orvenix');
INSERT INTO options (optName, optValue) VALUES ('Check updates', '1');

COMMIT;
