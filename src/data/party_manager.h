// The party manager: links the party member list to the characters in view.
#pragma once

struct CHARACTER;

namespace VORN3B {

class CPartyManager {
public:
    virtual ~CPartyManager() = default;
    // Made on the first call, kept until the program ends.
    static CPartyManager* GetInstance();

    bool Update() { return true; }
    bool Render() { return true; }
    void SearchPartyMembers();
    bool IsPartyMember(const CHARACTER* character) const;
    bool IsPartyMemberIndex(int index) const;
};

}  // namespace VORN3B

using VORN3B::CPartyManager;
