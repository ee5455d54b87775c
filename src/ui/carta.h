// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Carta de colores de interferencia": the chart of retardation
// against thickness for the model's crystal, a view of the model that
// follows every change. The pointer reads thickness, retardation and
// birefringence; a click commits the thickness to the model and lists the
// minerals whose δmax fits.

#include "model/model.h"
#include "render/chart.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace telvandor {

class PRINCIPAL;

// How the chart reaches the mineral library: the one place where the
// library is connected (tests put a small library of their own here).
struct ChartMineralLink
{
    // Every mineral of the library with its maximum birefringence.
    std::function<std::vector<render::ChartMineral>()> library;
    // The name of the mineral the choices hold, in the language of the
    // interface, or empty.
    std::function<QString(const model::Choices &c)> chosen;
};
ChartMineralLink &chartMineralLink();

// The chart's input for the model's crystal, thickness and colour scale, up
// to `retardationLimit` nm.
render::ChartInput chartInputFor(const model::Model &m, double retardationLimit);

class CartaWindow;

// The chart itself: paints through the chart renderer and reports the
// pointer to its window.
class ChartView : public QWidget
{
public:
    explicit ChartView(CartaWindow *window);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CartaWindow *window_;
    render::ChartRenderer renderer_;
};

class CartaWindow : public QWidget
{
    Q_OBJECT
public:
    // A window of its own, kept by `parent`.
    CartaWindow(model::Model &m, QWidget *parent);

    ChartView *view = nullptr;
    QComboBox *limitChoice = nullptr;
    QLabel *readout = nullptr;
    QLabel *candidatesTitle = nullptr;
    QListWidget *candidates = nullptr;
    QPushButton *savePng = nullptr;
    QPushButton *saveSvg = nullptr;
    QPushButton *print = nullptr;

    double retardationLimit() const;
    render::ChartInput input() const;

    // The pointer at a point of the view: the readout follows it.
    void pointAt(std::optional<QPointF> point);
    // A click at a point of the view: a point of the plot commits its
    // thickness to the model and lists the fitting minerals.
    void clickAt(QPointF point);

signals:
    // A candidate was clicked: the mineral of that name is to be chosen, as
    // the library's own menu would choose it.
    void mineralChosen(const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private:
    void listCandidates(double birefringence);
    // The limit choices in the active language, the chosen one kept.
    void showLimits();
    void savePicture();
    void saveVector();
    void printChart();

    model::Model &model_;
    // The birefringence the candidates were last listed for, to list them
    // again in another language.
    std::optional<double> listedFor_;
};

// Adds the "Carta" menu with the chart window (Ctrl+K) to the main window.
void addChartMenu(PRINCIPAL &w);

// The chart window of `w`: created on first use, shown and raised.
CartaWindow *openChart(PRINCIPAL &w);

} // namespace telvandor
