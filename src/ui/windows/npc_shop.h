// The NPC shop window, interface 12 (least form: the shop's tax rate).
#pragma once

class CNewUINPCShop {
public:
    // The tax rate in percent that the server's tax message sets.
    static void SetTaxRate(int percent);
    static int GetTaxRate();
};
