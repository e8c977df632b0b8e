#pragma once
// OLE on the user-interface thread, initialised at its first use rather than at the start: the
// first call loads ole32, oleaut32 and rpcrt4 (some 50 ms under Wine, more on a busy machine),
// and a launcher whose shortcuts and icons are known from its last start draws its first frame
// without any of them.
//
// The thread that is to use OLE makes an OleOnDemand and keeps it while it may use OLE. Code
// about to call into COM or OLE calls needOle() first: on that thread the first call initialises
// OLE; on a thread without one it does nothing, since such a thread initialises COM itself (a
// worker's ComApartment, a test's). A failed initialisation is not tried again: the COM calls
// after it fail as they would have without it, and their callers handle that.
namespace tavo {

class OleOnDemand {
 public:
  // Becomes the calling thread's; made and destroyed on that thread.
  OleOnDemand();
  // Uninitialises what it initialised; the thread has its earlier one again, if any.
  ~OleOnDemand();
  OleOnDemand(const OleOnDemand&) = delete;
  OleOnDemand& operator=(const OleOnDemand&) = delete;

  // Initialises OLE on this thread at the first call; whether it is initialised.
  bool ensure();

 private:
  OleOnDemand* previous_;
  bool tried_ = false;
  bool initialised_ = false;
};

// Before a call into COM or OLE on any thread.
void needOle();

}  // namespace tavo
