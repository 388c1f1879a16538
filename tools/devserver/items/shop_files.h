// The dev server's file server of the in-game shop: the list sets and banner pictures under
// Data/Server/shop/ over HTTP, on a thread of its own that touches nothing of the game's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The file server's limits: the largest request body it takes, how long it waits for a request's bytes
// or a client's reading, how long an idle link is kept and how many requests one link may make.
constexpr size_t DEV_SHOP_MAX_BODY = 4096;
constexpr int DEV_SHOP_READ_SECONDS = 2;
constexpr int DEV_SHOP_KEEP_ALIVE_SECONDS = 2;
constexpr int DEV_SHOP_KEEP_ALIVE_REQUESTS = 20;
// Its workers, and the links that may wait for one before it stops accepting new links for a while.
constexpr size_t DEV_SHOP_WORKERS = 8;
constexpr int DEV_SHOP_WAITING_LINKS = 32;
// The text in a served banner list that stands for the address the files are served from.
constexpr const char* DEV_SHOP_SERVER_MARK = "{server}";

// Starts serving dataDir's Data/Server/shop/ on host:port (port 0: any free one); the port it listens on,
// 0 (logged) when it cannot listen.
uint16_t StartDevShopFiles(const std::string& dataDir, const std::string& host, uint16_t port);
// Stops serving and waits for the thread; nothing when it does not run.
void StopDevShopFiles();
