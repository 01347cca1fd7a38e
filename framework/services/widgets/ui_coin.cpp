/*
 * Keeps a label in step with the stored coin count: the first frame reads the value, and later
 * changes arrive by event.
 */
#include "framework/services/widgets/ui_coin.h"

#include <fmt/format.h>

#include "engine/data/codecs.h"
#include "engine/ui/label.h"

namespace Corvane {

void UI_coin::DeclareFields(Fields& fields) {
  fields.Inject("dataMainManager", dataMainManager);
  fields.Data("textCoin", textCoin);
}

void UI_coin::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnChangeDataMain>(*this, dataMainManager->OnChangeDataMain);
}

void UI_coin::HandleFirstFrame() {
  // Without a value the label keeps its text until a change comes.
  if (const auto coins = dataMainManager->GetDataMain(DataMainPeremen::countCoin)) Show(*coins);
}

void UI_coin::Do(On<IOnChangeDataMain>, DataMainPeremen dataMainPeremen, const DataMainValue&,
                 const DataMainValue& newValue) {
  if (dataMainPeremen == DataMainPeremen::countCoin) Show(newValue);
}

void UI_coin::Show(const DataMainValue& coins) {
  // The visitor formats whichever type the value holds, so the callers need not know it.
  textCoin->SetText(std::visit([](const auto& value) { return fmt::format("{}", value); }, coins));
}

}  // namespace Corvane
