#include "framework/kit/simple_projectiles/bullet2_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void Bullet2Manager::DeclareFields(Fields& fields) {
  fields.Data("speed_bullet", speed_bullet);
  fields.Inject("bullet2Factory", bullet2Factory);
}

AbstractBullet2& Bullet2Manager::Shot(Vec3 posStart, Vec3 posFinish) {
  AbstractBullet2& bullet = bullet2Factory->Create({posStart, posFinish});
  ListActivBullet2.Add(bullet);
  return bullet;
}

void Bullet2Manager::DelBullet2(AbstractBullet2& bullet) {
  // One that arrived went back by itself and is no longer in flight.
  const bool isInFlight = bullet.IsLent();
  if (ListActivBullet2.Remove(bullet) && isInFlight) bullet.Dispose();
}

}  // namespace Corvane
