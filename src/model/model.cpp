// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model.h"

#include "model/actions.h"

namespace telvandor::model {

Model::Model(QObject *parent)
    : QObject(parent)
    , scale_(choices_.colours)
{
}

bool Model::set(Choices next, Edit edit)
{
    Change change;
    change.edit = edit;
    return bool(apply(std::move(next), change));
}

void Model::classify(Choices next)
{
    Change change;
    change.classified = true;
    change.invalidOrder = classifyInto(next);
    apply(std::move(next), change);
}

Fields Model::apply(Choices next, Change change)
{
    // A scale is worked out only when the choice changes; the choice keeps
    // the wavelength the scale took.
    if (next.colours != choices_.colours) {
        scale_ = colour::InterferenceScale(next.colours);
        next.colours.wavelength = scale_.choice().wavelength;
    }
    followCut(next);
    change.fields = differences(choices_, next);
    if (!change.fields && !change.classified)
        return {};
    choices_ = std::move(next);
    emit changed(change);
    return change.fields;
}

} // namespace telvandor::model
