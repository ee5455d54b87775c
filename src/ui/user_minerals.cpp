// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_minerals.h"

#include "minerals/library.h"
#include "output/export.h"
#include "ui/dialogs.h"
#include "ui/translatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace telvandor {

namespace {

QString fileText()
{
    return QDir::toNativeSeparators(minerals::userFile());
}

// The answer to "can this name be used", for the name box.
QString nameFault(const QString &name, const QString &allowed)
{
    if (minerals::folded(name) != minerals::folded(allowed) && minerals::indexOf(name) >= 0)
        return QCoreApplication::translate("telvandor", "Ya hay un mineral «%1».").arg(name);
    return {};
}

} // namespace

bool readUserMinerals(QByteArray &contents)
{
    QFile file(minerals::userFile());
    contents.clear();
    if (!file.exists())
        return true;
    if (file.open(QIODevice::ReadOnly)) {
        contents = file.readAll();
        return true;
    }
    dialogs().warning(QCoreApplication::translate("telvandor", "No se pudo leer «%1»: %2.")
                          .arg(fileText(), file.errorString()));
    return false;
}

bool writeUserMinerals(const QByteArray &contents)
{
    QString error;
    QDir().mkpath(QFileInfo(minerals::userFile()).absolutePath());
    if (writeFileSafely(contents, minerals::userFile(), &error))
        return true;
    dialogs().warning(
        QCoreApplication::translate("telvandor", "No se pudieron guardar los minerales en «%1»: %2.")
            .arg(fileText(), error));
    return false;
}

UserMinerals::UserMinerals(QWidget *parent)
    : QDialog(parent)
    , list_(new QListWidget(this))
    , edit_(new QPushButton(this))
    , delete_(new QPushButton(this))
{
    setObjectName(QStringLiteral("MisMinerales"));
    setTranslatedText(this, staticMetaObject.className(), QT_TR_NOOP("Mis minerales"));
    list_->setObjectName(QStringLiteral("ListaMisMinerales"));
    setTranslatedAccessibleName(list_, staticMetaObject.className(), QT_TR_NOOP("Mis minerales"));
    setTranslatedToolTip(
        list_, staticMetaObject.className(), QT_TR_NOOP("Los minerales de su propio archivo"));
    edit_->setObjectName(QStringLiteral("EditarMineral"));
    setTranslatedText(edit_, staticMetaObject.className(), QT_TR_NOOP("&Editar…"));
    setTranslatedAccessibleName(edit_, staticMetaObject.className(), QT_TR_NOOP("Editar el mineral"));
    setTranslatedToolTip(
        edit_, staticMetaObject.className(), QT_TR_NOOP("Cambia el nombre, el grupo o la nota del mineral"));
    delete_->setObjectName(QStringLiteral("BorrarMineral"));
    setTranslatedText(delete_, staticMetaObject.className(), QT_TR_NOOP("&Borrar…"));
    setTranslatedAccessibleName(delete_, staticMetaObject.className(), QT_TR_NOOP("Borrar el mineral"));
    setTranslatedToolTip(delete_, staticMetaObject.className(), QT_TR_NOOP("Quita el mineral de su archivo"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(320, 300);
    connect(edit_, &QPushButton::clicked, this, &UserMinerals::editCurrent);
    connect(delete_, &QPushButton::clicked, this, &UserMinerals::deleteCurrent);
    connect(list_, &QListWidget::itemActivated, this, &UserMinerals::editCurrent);
    showMinerals();
}

void UserMinerals::showMinerals()
{
    list_->clear();
    for (int i = 0; i < minerals::count(); ++i) {
        if (!minerals::isUserMineral(i))
            continue;
        const QString note = QString::fromStdString(minerals::row(i).composition);
        auto *item = new QListWidgetItem(note.isEmpty()
                ? tr("%1 (%2)").arg(minerals::nombre(i), minerals::grupo(i))
                : tr("%1 (%2): %3").arg(minerals::nombre(i), minerals::grupo(i), note),
            list_);
        item->setData(Qt::UserRole, minerals::nombre(i));
    }
    list_->setCurrentRow(0);
    edit_->setEnabled(list_->count() > 0);
    delete_->setEnabled(list_->count() > 0);
}

void UserMinerals::editCurrent()
{
    if (!list_->currentItem())
        return;
    const QString nombre = list_->currentItem()->data(Qt::UserRole).toString();
    const int index = minerals::indexOf(nombre);
    minerals::UserEntry entry { nombre, minerals::grupo(index),
        QString::fromStdString(minerals::row(index).composition) };
    QByteArray contents;
    if (!dialogs().mineralEntry(tr("Editar el mineral"), entry.name, entry.group, entry.note,
            [nombre](const QString &name) { return nameFault(name, nombre); })
        || !readUserMinerals(contents))
        return;
    const QString fault = entry.name.trimmed().isEmpty()
        ? QCoreApplication::translate("telvandor", "Falta el nombre.")
        : nameFault(entry.name.trimmed(), nombre);
    if (!fault.isEmpty()) {
        dialogs().warning(fault);
        return;
    }
    if (writeUserMinerals(minerals::withRowChanged(contents, nombre, entry)))
        emit changed();
}

void UserMinerals::deleteCurrent()
{
    if (!list_->currentItem())
        return;
    const QString nombre = list_->currentItem()->data(Qt::UserRole).toString();
    QByteArray contents;
    if (!dialogs().confirm(tr("¿Borrar «%1» de sus minerales?").arg(nombre)) || !readUserMinerals(contents))
        return;
    if (writeUserMinerals(minerals::withRowChanged(contents, nombre, std::nullopt)))
        emit changed();
}

void UserMinerals::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showMinerals();
}

} // namespace telvandor
