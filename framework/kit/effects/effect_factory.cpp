/*
 * Turns the rows of scene data into pools, each bound under the name of its effect kind, which is
 * how a field that injects a factory picks the right one.
 */
#include "framework/kit/effects/effect_factory.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/inject/container.h"

namespace Corvane {

void EffectSablon::DeclareFields(Fields& fields) {
  fields.Data("typeEffect", typeEffect);
  fields.Data("sablon", sablon);
  fields.Data("poolSize", poolSize);
}

void EffectFactory::DeclareFields(Fields& fields) { fields.Data("effectSablonS", effectSablonS); }

void EffectFactory::BindIntoContainer(Container& container) {
  for (const EffectSablon& row : effectSablonS) {
    const std::string_view kind = NameOf(row.typeEffect);
    // Checked before `*row.sablon` below, so an empty row fails with its kind's name.
    if (!row.sablon) throw Error("{} has no template for the effect \"{}\"", Describe(), kind);
    container.BindNew<AbstractEffect::Factory>(kind, container, *row.sablon, GetObject(),
                                               row.poolSize);
  }
}

}  // namespace Corvane
