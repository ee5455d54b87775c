// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/carta.h"

#include "minerals/library.h"
#include "model/graphic.h"
#include "optics/crystal.h"
#include "presentation/numbertext.h"
#include "ui/principal.h"
#include "ui/saving.h"
#include "ui/translatable.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace telvandor {

namespace {

// A reading as the readout shows it; "—" where it has no value (the
// birefringence at zero thickness).
QString readingText(double value, double step)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return numberToText(roundHalfAway(value / step) * step);
}

} // namespace

ChartMineralLink &chartMineralLink()
{
    static ChartMineralLink link {
        [] {
            std::vector<render::ChartMineral> all;
            for (int i = 0; i < minerals::count(); ++i) {
                const optics::MineralRow &m = minerals::row(i);
                all.push_back(
                    { minerals::shownName(i), optics::maxBirefringence({ m.alfa, m.beta, m.gamma }) });
            }
            return all;
        },
        [](const model::Choices &c) {
            const int index = c.mineral.isEmpty() ? -1 : minerals::indexOf(c.mineral);
            return index >= 0 ? minerals::shownName(index) : QString();
        },
    };
    return link;
}

render::ChartInput chartInputFor(const model::Model &m, double retardationLimit)
{
    const ChartMineralLink &link = chartMineralLink();
    return model::chartInput(
        m.choices(), m.colourScale(), retardationLimit, link.chosen ? link.chosen(m.choices()) : QString());
}

// ---- The view ----

ChartView::ChartView(CartaWindow *window)
    : QWidget(window)
    , window_(window)
{
    setObjectName(QStringLiteral("CartaVista"));
    setMouseTracking(true);
    setMinimumSize(450, 300);
    setCursor(Qt::CrossCursor);
}

QSize ChartView::sizeHint() const
{
    return { render::kChartDefaultWidth, render::kChartDefaultHeight };
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    renderer_.draw(&g, size(), window_->input());
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    window_->pointAt(event->position());
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        window_->clickAt(event->position());
}

void ChartView::leaveEvent(QEvent *)
{
    window_->pointAt(std::nullopt);
}

// ---- The window ----

CartaWindow::CartaWindow(model::Model &m, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , model_(m)
{
    setObjectName(QStringLiteral("CartaColores"));
    setTranslatedText(this, staticMetaObject.className(), QT_TR_NOOP("Carta de colores de interferencia"));

    view = new ChartView(this);

    auto *side = new QVBoxLayout;
    auto *limitLabel = new QLabel(this);
    setTranslatedText(limitLabel, staticMetaObject.className(), QT_TR_NOOP("Retardo hasta:"));
    limitChoice = new QComboBox(this);
    limitChoice->setObjectName(QStringLiteral("CartaHasta"));
    for (int limit : render::kChartRetardationLimits)
        limitChoice->addItem(QString(), limit);
    showLimits();
    limitLabel->setBuddy(limitChoice);
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(limitChoice, 1);
    side->addLayout(limitRow);

    readout = new QLabel(this);
    readout->setObjectName(QStringLiteral("CartaLectura"));
    readout->setTextFormat(Qt::PlainText);
    readout->setMinimumWidth(220);
    side->addWidget(readout);

    candidatesTitle = new QLabel(this);
    setTranslatedText(candidatesTitle, staticMetaObject.className(),
        QT_TR_NOOP("Pulse en la carta para fijar el espesor y buscar minerales."));
    candidatesTitle->setObjectName(QStringLiteral("CartaCandidatosTitulo"));
    candidatesTitle->setWordWrap(true);
    side->addWidget(candidatesTitle);
    candidates = new QListWidget(this);
    candidates->setObjectName(QStringLiteral("CartaCandidatos"));
    setTranslatedAccessibleName(candidates, staticMetaObject.className(), QT_TR_NOOP("Minerales candidatos"));
    setTranslatedAccessibleName(view, staticMetaObject.className(), QT_TR_NOOP("Carta"));
    side->addWidget(candidates, 1);

    savePng = new QPushButton(this);
    setTranslatedText(savePng, staticMetaObject.className(), QT_TR_NOOP("Guardar carta como .png"));
    savePng->setObjectName(QStringLiteral("CartaPng"));
    saveSvg = new QPushButton(this);
    setTranslatedText(saveSvg, staticMetaObject.className(), QT_TR_NOOP("Guardar carta como .svg"));
    saveSvg->setObjectName(QStringLiteral("CartaSvg"));
    print = new QPushButton(this);
    setTranslatedText(print, staticMetaObject.className(), QT_TR_NOOP("Imprimir o guardar como .pdf"));
    print->setObjectName(QStringLiteral("CartaImprimir"));
    side->addWidget(savePng);
    side->addWidget(saveSvg);
    side->addWidget(print);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(side);
    pointAt(std::nullopt);

    connect(limitChoice, &QComboBox::currentIndexChanged, view, [this] { view->update(); });
    connect(candidates, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { emit mineralChosen(item->data(Qt::UserRole).toString()); });
    connect(savePng, &QPushButton::clicked, this, &CartaWindow::savePicture);
    connect(saveSvg, &QPushButton::clicked, this, &CartaWindow::saveVector);
    connect(print, &QPushButton::clicked, this, &CartaWindow::printChart);

    // The chart follows the model: the crystal, the thickness, the mineral
    // that names it and the colours. The view only repaints, which costs
    // the lines over the kept strips (a new scale colours them afresh).
    connect(&model_, &model::Model::changed, view, [this] { view->update(); });
}

void CartaWindow::showLimits()
{
    for (int i = 0; i < limitChoice->count(); ++i)
        limitChoice->setItemText(i, tr("%1 nm").arg(limitChoice->itemData(i).toInt()));
}

void CartaWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateTexts(this);
    showLimits();
    pointAt(std::nullopt);
    if (listedFor_)
        listCandidates(*listedFor_);
    view->update();
}

double CartaWindow::retardationLimit() const
{
    return limitChoice->currentData().toDouble();
}

render::ChartInput CartaWindow::input() const
{
    return chartInputFor(model_, retardationLimit());
}

void CartaWindow::pointAt(std::optional<QPointF> point)
{
    std::optional<render::ChartReading> r;
    if (point)
        r = render::ChartLayout(view->size(), retardationLimit()).readingAt(*point);
    if (!r) {
        readout->setText(tr("Espesor: —\nRetardo: —\nBirrefringencia: —"));
        return;
    }
    readout->setText(tr("Espesor: %1 µm\nRetardo: %2 nm\nBirrefringencia: %3")
                         .arg(readingText(r->espesor, 0.1), readingText(r->retardo, 1),
                             readingText(r->birrefringencia, 0.0001)));
}

void CartaWindow::clickAt(QPointF point)
{
    const auto r = render::ChartLayout(view->size(), retardationLimit()).readingAt(point);
    if (!r)
        return;
    // The thickness is a whole number of micrometres, committed as typing
    // it and pressing Return would.
    model::Choices next = model_.choices();
    model::commitThickness(next, roundHalfAway(r->espesor));
    model_.set(next);
    listCandidates(r->birrefringencia);
}

void CartaWindow::listCandidates(double birefringence)
{
    candidates->clear();
    listedFor_ = birefringence;
    const ChartMineralLink &link = chartMineralLink();
    const std::vector<render::ChartMineral> fits = render::chartCandidates(
        link.library ? link.library() : std::vector<render::ChartMineral>(), birefringence);
    const QString reading = readingText(birefringence, 0.0001);
    if (fits.empty()) {
        candidatesTitle->setText(
            tr("Ningún mineral de la biblioteca tiene δmax a menos del 10 % de %1.").arg(reading));
        return;
    }
    candidatesTitle->setText(
        tr("Minerales con δmax a menos del 10 % de %1 (pulse uno para elegirlo):").arg(reading));
    for (const render::ChartMineral &m : fits) {
        auto *item
            = new QListWidgetItem(tr("%1 (δmax = %2)").arg(m.name, numberToText(m.birrefmax)), candidates);
        item->setData(Qt::UserRole, m.name);
    }
}

void CartaWindow::savePicture()
{
    QImage picture(view->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter g(&picture);
    render::ChartRenderer().draw(&g, picture.size(), input());
    g.end();
    savePictureAsPng(picture, tr("carta_colores.png"));
}

void CartaWindow::saveVector()
{
    const render::ChartInput in = input();
    const QSize size = view->size();
    saveDrawingAsSvg(
        [&](QPainter &g) { render::ChartRenderer().draw(&g, size, in); }, size, tr("carta_colores.svg"));
}

void CartaWindow::printChart()
{
    const render::ChartInput in = input();
    printPicture([&in](QPainter &g, const QPrinter &printer) {
        // The chart at its default size, fitted to the page with a margin.
        const QSizeF chart(render::kChartDefaultWidth, render::kChartDefaultHeight);
        const double scale
            = 0.9 * std::min(printer.width() / chart.width(), printer.height() / chart.height());
        g.translate(
            (printer.width() - scale * chart.width()) / 2, (printer.height() - scale * chart.height()) / 2);
        g.scale(scale, scale);
        render::ChartRenderer().draw(&g, chart.toSize(), in);
    });
}

void addChartMenu(PRINCIPAL &w)
{
    QMenu *menu = w.menuBar()->addMenu(QString());
    setTranslatedText(menu, CartaWindow::staticMetaObject.className(),
        QT_TRANSLATE_NOOP("telvandor::CartaWindow", "&Carta"));
    QAction *open = menu->addAction(QString());
    setTranslatedText(open, CartaWindow::staticMetaObject.className(),
        QT_TRANSLATE_NOOP("telvandor::CartaWindow", "Carta de colores de interferencia…"));
    open->setObjectName(QStringLiteral("CartaAbrir"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(open, &QAction::triggered, &w, [&w] { openChart(w); });
}

CartaWindow *openChart(PRINCIPAL &w)
{
    auto *window = w.findChild<CartaWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new CartaWindow(w.model(), &w);
        // With the composition the window remembers for a series.
        QObject::connect(window, &CartaWindow::mineralChosen, &w,
            [&w](const QString &name) { w.applyMineral(minerals::indexOf(name)); });
        window->resize(1180, 640);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace telvandor
