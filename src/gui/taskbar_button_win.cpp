// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/taskbar_button.h"

#include <shobjidl.h>
#include <windows.h>

namespace {

// The taskbar list COM object ({56FDF344-FD6D-11d0-958A-006097C9A090}) through
// its ITaskbarList3 interface, for one window. Results of the progress calls
// are not examined: a button that cannot show progress simply shows none.
class WindowsTaskbarButton final : public TaskbarButton
{
public:
    WindowsTaskbarButton(ITaskbarList3* list, HWND hwnd) : m_list(list), m_hwnd(hwnd) { }
    ~WindowsTaskbarButton() override { m_list->Release(); }
    WindowsTaskbarButton(const WindowsTaskbarButton&) = delete;
    WindowsTaskbarButton& operator=(const WindowsTaskbarButton&) = delete;

    void set_state(State state) override
    {
        m_list->SetProgressState(m_hwnd, state == State::normal ? TBPF_NORMAL : TBPF_NOPROGRESS);
    }

    void set_value(std::uint64_t completed, std::uint64_t total) override
    {
        m_list->SetProgressValue(m_hwnd, ULONGLONG(completed), ULONGLONG(total));
    }

private:
    ITaskbarList3* m_list;
    HWND m_hwnd;
};

} // namespace

bool taskbar_progress_supported()
{
    return true;
}

std::unique_ptr<TaskbarButton> create_taskbar_button(std::uintptr_t native_window)
{
    if (native_window == 0)
        return nullptr;
    // The platform layer normally has COM up on the GUI thread already; a
    // second initialisation is harmless and keeps this independent of that.
    const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(initialised) && initialised != RPC_E_CHANGED_MODE)
        return nullptr;
    ITaskbarList3* list = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                             reinterpret_cast<void**>(&list));
    if (FAILED(created) || !list)
        return nullptr;
    if (FAILED(list->HrInit())) {
        list->Release();
        return nullptr;
    }
    return std::make_unique<WindowsTaskbarButton>(list, reinterpret_cast<HWND>(native_window));
}
