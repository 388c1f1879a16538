// The dev server's file server of the in-game shop: the list sets and banner pictures under
// Data/Server/shop/ over HTTP, on a thread of its own that touches nothing of the game's.
#pragma once
#include <cstdint>
#include <string>

// The text in a served banner list that stands for the address the files are served from.
constexpr const char* DEV_SHOP_SERVER_MARK = "{server}";

// Starts serving dataDir's Data/Server/shop/ on host:port (port 0: any free one); the port it listens on,
// 0 (logged) when it cannot listen.
uint16_t StartDevShopFiles(const std::string& dataDir, const std::string& host, uint16_t port);
// Stops serving and waits for the thread; nothing when it does not run.
void StopDevShopFiles();
