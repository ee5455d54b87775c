// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one stand-in for the platform's modal services in tests: installed
// for its lifetime, it records what the program showed and answers from a
// script (by default the user cancels every dialog), so nothing ever blocks.

#include "ui/dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;

class DialogRecorder : public telvandor::Dialogs
{
public:
    DialogRecorder() { previous_ = telvandor::installDialogs(this); }
    ~DialogRecorder() override { telvandor::installDialogs(previous_); }
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;

    QStringList warnings;
    int beeps = 0;
    int prints = 0;
    int pageSetups = 0;
    QStringList suggestedNames;

    std::function<bool(QPrinter &)> onPrint = [](QPrinter &) { return false; };
    std::function<bool(QPrinter &)> onPageSetup = [](QPrinter &) { return false; };
    QString saveAnswer; // empty: the user cancels
    // The typed save dialog: what it offered, and the type the user picks
    // (empty: the one offered first).
    QStringList offeredFilters;
    QString offeredFirst;
    QString chosenFilter;
    // The number box: answered with numberAnswer, or cancelled.
    bool numberAccepted = false;
    double numberAnswer = 0;
    QList<double> numbersOffered;
    // The open dialog's answer (empty: the user cancels), and the question
    // about unsaved changes: what it said and the answer.
    QString openAnswer;
    QStringList unsavedQuestions;
    Unsaved unsavedAnswer = Unsaved::Cancel;

    void warning(const QString &text) override { warnings.append(text); }
    void beep() override { ++beeps; }
    bool print(QPrinter &printer) override
    {
        ++prints;
        return onPrint(printer);
    }
    bool pageSetup(QPrinter &printer) override
    {
        ++pageSetups;
        return onPageSetup(printer);
    }
    QString saveFileName(const QString &suggestedName) override
    {
        suggestedNames.append(suggestedName);
        return saveAnswer;
    }

    QString saveFileNameOfType(
        const QString &suggestedName, const QStringList &filters, QString *filter) override
    {
        suggestedNames.append(suggestedName);
        offeredFilters = filters;
        offeredFirst = *filter;
        if (!chosenFilter.isEmpty())
            *filter = chosenFilter;
        return saveAnswer;
    }
    bool number(const QString &, const QString &, double, double, int, double &value) override
    {
        numbersOffered.append(value);
        if (numberAccepted)
            value = numberAnswer;
        return numberAccepted;
    }

    QString openFileName(const QStringList &) override { return openAnswer; }
    Unsaved unsavedChanges(const QString &text) override
    {
        unsavedQuestions.append(text);
        return unsavedAnswer;
    }

    // The mineral box: the name, group and note it offered, and the answer
    // (none: the user cancels); the questions asked, all answered alike.
    QStringList mineralOffered;
    std::optional<QStringList> mineralAnswer;
    QStringList questions;
    bool confirmAnswer = false;

    bool mineralEntry(const QString &, QString &name, QString &group, QString &note,
        const std::function<QString(const QString &)> &) override
    {
        mineralOffered = { name, group, note };
        if (!mineralAnswer)
            return false;
        name = mineralAnswer->value(0);
        group = mineralAnswer->value(1);
        note = mineralAnswer->value(2);
        return true;
    }
    bool confirm(const QString &text) override
    {
        questions.append(text);
        return confirmAnswer;
    }

private:
    telvandor::Dialogs *previous_ = nullptr;
};
