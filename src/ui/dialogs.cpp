#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace telvandor {

namespace {

class QtDialogs final : public Dialogs
{
public:
    void warning(const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("TELVANDOR"), text, QMessageBox::Ok);
        box.exec();
    }
    void beep() override { QApplication::beep(); }
    bool print(QPrinter &printer) override
    {
        QPrintDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    bool pageSetup(QPrinter &printer) override
    {
        QPageSetupDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    QString saveFileName(const QString &suggestedName) override
    {
        return QFileDialog::getSaveFileName(nullptr, QString(), suggestedName);
    }
    QString saveFileNameOfType(
        const QString &suggestedName, const QStringList &filters, QString *filter) override
    {
        return QFileDialog::getSaveFileName(
            nullptr, QString(), suggestedName, filters.join(QStringLiteral(";;")), filter);
    }
};

QtDialogs qtDialogs;
Dialogs *current = nullptr;

} // namespace

Dialogs &dialogs()
{
    return current ? *current : qtDialogs;
}

Dialogs *installDialogs(Dialogs *replacement)
{
    Dialogs *previous = current;
    current = replacement;
    return previous;
}

} // namespace telvandor
