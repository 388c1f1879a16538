// Model numbers that code from the data floor up compares against (OBJECT::Type and the item tables).
#pragma once

constexpr int MODEL_PLAYER = 1129;  // the player body: skeleton, actions and worn parts
constexpr int MODEL_ITEM = 1137;    // item type 0; an item kind's model is MODEL_ITEM + its type
// The four mounts, by the item model a rider's Helper.Type holds.
constexpr int MODEL_MOUNT_7795 = 7795;
constexpr int MODEL_MOUNT_7796 = 7796;
constexpr int MODEL_MOUNT_7797 = 7797;
constexpr int MODEL_MOUNT_7830 = 7830;

// 7795 and 7796: their riders share the stand, walk and bow poses and run as with wings.
constexpr bool IsFlyingMountModel(int m) { return m == MODEL_MOUNT_7795 || m == MODEL_MOUNT_7796; }
// Every mount but 7830, which has poses by the hands of its own: these cast with 82 and take no hit pose.
constexpr bool IsMountModelBut7830(int m) { return IsFlyingMountModel(m) || m == MODEL_MOUNT_7797; }
// Any of the four mounts: the rider's pose, emotes and hand skills follow the mount.
constexpr bool IsMountModel(int m) { return IsMountModelBut7830(m) || m == MODEL_MOUNT_7830; }
// Every mount but 7797, the one that takes pet commands: these bar some skills and the altar contract.
constexpr bool IsNonPetMountModel(int m) {
    return m == MODEL_MOUNT_7795 || m == MODEL_MOUNT_7796 || m == MODEL_MOUNT_7830;
}
