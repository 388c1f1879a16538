// Base of the managers with one registered instance: the first object made registers itself.
#pragma once

template <typename T>
class Singleton {
public:
    Singleton() {
        if (!s_pRegistered) s_pRegistered = this;
    }
    virtual ~Singleton() {
        if (s_pRegistered == this) s_pRegistered = nullptr;
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The registered object, or null; cast only once it is fully built.
    static T* GetSingleton() { return s_pRegistered ? static_cast<T*>(s_pRegistered) : nullptr; }

private:
    static inline Singleton* s_pRegistered = nullptr;
};
