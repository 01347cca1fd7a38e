#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Engine {
class Label;
}

namespace Corvane {

/// Shows the saved coins, and every change of them as it happens.
class UI_coin : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;

  void Do(On<IOnChangeDataMain>, DataMainPeremen dataMainPeremen, const DataMainValue& oldValue,
          const DataMainValue& newValue) override;

 private:
  void Show(const DataMainValue& coins);

  Handle<IDataMainManager> dataMainManager;
  Handle<Label> textCoin;
};

}  // namespace Corvane
