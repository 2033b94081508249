/*
 * Moves values in the given direction between the setup-range parameters of the parameter table
 * and the setup fields. Set_Fields walks every parameter and skips the tags IsSetupParameter
 * rejects. It finds each remaining parameter's control by name, handing it to transferCombo when
 * that name is a list and to transferEdit when it is a text field. A setup parameter with neither
 * kind of field raises the prompter's fatal warning.
 */
#include "core/setup/SetupFieldTransfer.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/params/NumberText.h"
#include "core/params/ParameterControls.h"
#include "core/setup/SetupFields.h"

#include <cmath>

bool IsSetupParameter(int tag)
{
    return tag >= 20 && tag <= 78 && !IsAnalysisParameter(tag);
}

namespace {

// INITIALIZE_EDIT for one entry field.
void transferEdit(ParameterRecord &p, QString &text, TransferDirection direction, const Separators &seps)
{
    // Both directions use the project's separators, so text written here parses back to the same
    // value. The decimals come from the parameter itself.
    if (direction == TransferDirection::ToFields)
        text = FormatGrouped(p.decimals(), p.Value, seps);
    else
        p.Value = ToParameterFloat(ParseNumber(text, seps));
}

// INITIALIZE_COMBO for one list.
void transferCombo(Prompter &prompter, ParameterRecord &p, int &index, TransferDirection direction)
{
    if (direction == TransferDirection::ToFields) {
        // EditType 1 is the list type, going by the warning. Other types are only warned about,
        // and the value is still taken as an index.
        if (p.EditType != 1) {
            prompter.fatal(MsgIcon::Warning,
                           QStringLiteral("Parameter not of List Type ! = NO : %1 TAG NO : %1").arg(p.Tag),
                           MsgButtons::Yes);
        }
        // Rounds to the nearest index, so a stored 1.9999 selects item 2 rather than truncating to
        // 1.
        index = static_cast<int>(std::lround(p.Value));
    } else {
        p.Value = static_cast<float>(index);
    }
}

} // namespace

void Set_Fields(AppState &state, SetupFields &fields, TransferDirection direction)
{
    ParameterTable &params = state.params;
    for (int k = 1; k <= params.ParameterCount(); ++k) {
        ParameterRecord &p = params[k];
        if (!IsSetupParameter(p.Tag))
            continue;
        const QString name = ParameterControlName(p.Tag);
        // Lists are tried before text fields, so a name known as a list is never looked up as
        // text.
        if (int *index = fields.listIndex(name)) {
            transferCombo(state.prompter, p, *index, direction);
        } else if (QString *text = fields.text(name)) {
            transferEdit(p, *text, direction, state.project.Seps);
        } else {
            // A parameter of the setup range without a field: the binding table and the dialog disagree.
            state.prompter.fatal(MsgIcon::Warning, QStringLiteral("LIST TAG NUMBER = 0"), MsgButtons::Yes);
        }
    }
}
