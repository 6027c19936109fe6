#pragma once
// The settings window: the installation-wide rows of table `options` and the current user's
// values under Software\Orvenix\General, edited on four pages and saved on closing.
#include <QWidget>
#include <functional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmOptions : public QWidget {
    Q_OBJECT
public:
    // Reads the settings on `dm` (the data module must be connected). The window frees itself
    // when it closes; in the main window it lives inside an MDI sub-window.
    explicit TfrmOptions(QWidget* parent = nullptr);
    ~TfrmOptions() override;

    // Opens the client picker for the default client: the client list sets it once it exists.
    // The picker writes the chosen client's name into edtDefaultClient. Empty: the button does nothing.
    static std::function<void(TfrmOptions&)> pickDefaultClient;

    QTabWidget* pcOptions = nullptr;

    QWidget* tsGeneral = nullptr;
    QGroupBox* gbOrderListPeriod = nullptr;
    QDateEdit* dtpFirstDate = nullptr;
    QDateEdit* dtpLastDate = nullptr;
    QLineEdit* edtDefaultClient = nullptr;
    QPushButton* btnDefaultClient = nullptr;
    QPushButton* btnClearDefaultClient = nullptr;
    QLineEdit* edtOrderConfirmationPath = nullptr;
    QPushButton* btnPathOrderConfirmation = nullptr;
    QPushButton* btnClearPathOrderConfirmation = nullptr;
    QLabel* lblCatalogueRS = nullptr;
    QLineEdit* edtCatalogueRS = nullptr;
    QPushButton* btnCatalogueRS = nullptr;
    QPushButton* btnClearCatalogueRS = nullptr;
    QLabel* lblCatalogueGD = nullptr;
    QLineEdit* edtCatalogueGD = nullptr;
    QPushButton* btnCatalogueGD = nullptr;
    QPushButton* btnClearCatalogueGD = nullptr;

    QWidget* tsFinancial = nullptr;
    QLineEdit* edtBaseDiscount = nullptr;
    QLineEdit* edtBaseInstall = nullptr;
    QLineEdit* edtBaseMargin = nullptr;
    QComboBox* cbBaseCurrency = nullptr;
    QLineEdit* edtBrevaskDiscount = nullptr;
    QLineEdit* edtQuelmoDiscount = nullptr;
    QLineEdit* edtBrevaskIndDiscount = nullptr;
    QLineEdit* edtGdAddDiscount = nullptr;
    QLineEdit* edtRollerShutterDiscount = nullptr;
    QLineEdit* edtMotorDiscount = nullptr;

    QWidget* tsProduction = nullptr;
    QCheckBox* cbxBottomSlatWithSealAL = nullptr;
    QCheckBox* cbxBottomSlatWithSealMotor = nullptr;
    QCheckBox* cbxGuideWithSeal = nullptr;
    QCheckBox* cbxGuideWithoutSlide = nullptr;
    QCheckBox* cbxBrevaskCalcOption = nullptr;

    QWidget* tsConnections = nullptr;
    QLineEdit* edtPortFB = nullptr;
    QLineEdit* edtServerFTP = nullptr;
    QLineEdit* edtUsernameFTP = nullptr;
    QLineEdit* edtPasswordFTP = nullptr;
    QCheckBox* cbxCheckUpdates = nullptr;

    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

protected:
    // Asks "Зберегти зміни?": Cancel keeps the window, No closes it, Yes saves and closes
    // (a refused value or a failed save keeps it open).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGeneralPage();
    void buildFinancialPage();
    void buildProductionPage();
    void buildConnectionsPage();
    void FormCreate();
    void loadOptionRows();
    void loadUserValues();
    void loadCurrencies();
    bool save();
    bool checkNumbers();
    void saveOptionRows();
    void saveUserValues();
    void closeWindow();
    void chooseFolderInto(QLineEdit* box, const QString& title);

    QString m_baseCurrency;            // "Base currency" as read, to select it in the list
    QString m_shownPassword;           // what edtPasswordFTP showed on opening
    bool m_passwordUnreadable = false; // the stored FTP password could not be decrypted
};

// The open settings window, or nullptr.
extern TfrmOptions* frmOptions;
