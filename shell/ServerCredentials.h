#pragma once
// The installation's login to its Firebird server, without the login window: what the login
// connects with, and what a start puts right with before the login.
#include <QString>

// The server account and passwords the login uses. They come from the installation-wide settings
// (values "AdminUser", "AdminPassword", "FactoryPassword", "UserPassword" under ServerKey); an
// absent or empty value takes the shipped default. Never log or show them.
struct ServerCredentials {
    QString adminUser;       // connects and runs the user management
    QString adminPassword;   // used by the connection and set on a local server
    QString factoryPassword; // the local server's password as installed, tried when the first is refused
    QString userPassword;    // given to "USER" when the preparation creates it
};

// Throws win::ERegistryError when the installation-wide settings cannot be read.
ServerCredentials readServerCredentials();
