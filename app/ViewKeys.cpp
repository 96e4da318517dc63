/*
 * Connects keys to the main form's view methods. Each key gets a QShortcut owned by the form, so
 * shortcuts and the lambdas that refer to the form go when it does. BindViewKeys should run once
 * per form: with two shortcuts on one key Qt reports the key as ambiguous and does not emit
 * activated.
 */
#include "app/ViewKeys.h"

#include "app/Mondelfrm.h"

#include <QShortcut>

#include <functional>
#include <initializer_list>

namespace {

// Signs as a drag gives them: to the right lowers ViewAngleZ, upwards lowers ViewAngleX.
constexpr double TurnStep = TWalkthrough::TurnStep;

void Bind(TFrmMondel& Form, std::initializer_list<QKeySequence> Keys, std::function<void()> Action)
{
    for (const QKeySequence& Key : Keys) {
        auto* Shortcut = new QShortcut(Key, &Form);
        Shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(Shortcut, &QShortcut::activated, &Form, Action);
    }
}

} // namespace

void BindViewKeys(TFrmMondel& Form)
{
    Bind(Form, {QKeySequence(Qt::Key_Left)}, [&Form] { Form.TurnView(0, TurnStep); });
    Bind(Form, {QKeySequence(Qt::Key_Right)}, [&Form] { Form.TurnView(0, -TurnStep); });
    Bind(Form, {QKeySequence(Qt::Key_Up)}, [&Form] { Form.TurnView(-TurnStep, 0); });
    Bind(Form, {QKeySequence(Qt::Key_Down)}, [&Form] { Form.TurnView(TurnStep, 0); });
    // On many keyboards plus is Shift with the equals key, so the unshifted key zooms in as well.
    Bind(Form, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
         [&Form] { Form.StepZoom(true); });
    Bind(Form, {QKeySequence(Qt::Key_Minus)}, [&Form] { Form.StepZoom(false); });
    Bind(Form, {QKeySequence(Qt::Key_Home)}, [&Form] { Form.RestoreView(); });
    Bind(Form, {QKeySequence::Copy}, [&Form] { Form.CopyChartPicture(); });
}
