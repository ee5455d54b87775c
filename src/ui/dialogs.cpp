// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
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
    bool number(const QString &title, const QString &label, double minimum, double maximum, int decimals,
        double &value) override
    {
        bool ok = false;
        const double answer
            = QInputDialog::getDouble(nullptr, title, label, value, minimum, maximum, decimals, &ok);
        if (ok)
            value = answer;
        return ok;
    }
    QString openFileName(const QStringList &filters) override
    {
        return QFileDialog::getOpenFileName(
            nullptr, QString(), QString(), filters.join(QStringLiteral(";;")));
    }
    Unsaved unsavedChanges(const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("TELVANDOR"), text,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            return Unsaved::Save;
        case QMessageBox::Discard:
            return Unsaved::Discard;
        default:
            return Unsaved::Cancel;
        }
    }
};

QtDialogs qtDialogs;
Dialogs *current = nullptr;

} // namespace

bool Dialogs::number(const QString &, const QString &, double, double, int, double &)
{
    return false;
}

QString Dialogs::openFileName(const QStringList &)
{
    return {};
}

Dialogs::Unsaved Dialogs::unsavedChanges(const QString &)
{
    return Unsaved::Cancel;
}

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
