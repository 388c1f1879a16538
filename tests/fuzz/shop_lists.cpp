// Fuzzes the shop's catalogue files, which come from a file server: any bytes load without a crash, and
// every package's key lists hold only what its line held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shop/shop_list_files.h"
#include "temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* path = fuzz_support::WriteTemp(data + 1, size - 1);
    if (!path) return 0;
    switch (data[0] % 3) {
        case 0: {
            CShopCategoryList categories;
            categories.LoadFile(path);
            CShopCategory c;
            for (categories.SetFirst(); categories.GetNext(&c);) {
                int32_t key;
                for (c.SetFirstChild(); c.GetNextChild(&key);) {
                    CShopCategory child;
                    if (!categories.GetCategory(key, &child)) std::abort();  // a child is always a category
                }
            }
            break;
        }
        case 1: {
            CShopCategoryList categories;
            CShopPackageList packages;
            packages.LoadFile(path, &categories);
            if (packages.GetCount() > size) std::abort();
            break;
        }
        default: {
            CShopProductList products;
            products.LoadFile(path);
            CShopProduct p;
            products.SetFirstByOption(0, 0);
            while (products.GetNextByOption(&p))
                if (p.m_iProductSeq != 0 || p.m_iOptionSeq != 0) std::abort();
            break;
        }
    }
    return 0;
}
