#pragma once
// Stands in for the platform's modal services in tests: records what the
// program showed and answers from a script, so nothing ever blocks.

#include "ui/dialogs.h"

#include <QStringList>

class DialogRecorder : public telvandor::Dialogs
{
public:
    DialogRecorder() { previous_ = telvandor::installDialogs(this); }
    ~DialogRecorder() override { telvandor::installDialogs(previous_); }

    QStringList warnings;
    int beeps = 0;

    void warning(const QString &text) override { warnings.append(text); }
    void beep() override { ++beeps; }
    bool print(QPrinter &) override { return false; }
    bool pageSetup(QPrinter &) override { return false; }
    QString saveFileName(const QString &) override { return QString(); }

    // The number box: answered with numberAnswer, or cancelled.
    bool numberAccepted = false;
    double numberAnswer = 0;
    QList<double> numbersOffered;
    bool number(const QString &, const QString &, double, double, int, double &value) override
    {
        numbersOffered.append(value);
        if (numberAccepted)
            value = numberAnswer;
        return numberAccepted;
    }

private:
    telvandor::Dialogs *previous_ = nullptr;
};
