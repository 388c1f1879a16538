// Socket items (least form): the one instance and its totals.
#include "data/socket_items.h"

VORN4A::CSocketItemMgr g_SocketItemMgr;

void VORN4A::CSocketItemMgr::CalculateSocketTotals() {
    for (int32_t& t : m_Totals) t = 0;
    m_fTotal8 = 1.0f;
}
