// A cloth object hung on a model (least form: what the owners' release paths call; the simulation
// comes with the capes).
#pragma once

class CPhysicsCloth {
public:
    virtual ~CPhysicsCloth() = default;
    // Frees what the cloth holds and returns it to its empty state; call before deleting it.
    virtual void Release() {}
};
