import React, { useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../lib/toast.jsx';
import { DeviceApprovalDialog } from './DeviceApprovalDialog.jsx';
import { mockBridge, tick } from '../test/bridgeMock.js';

const DEVICES = [
  { id: 'd1', name: 'studio (linux)', fingerprint: '3F2A 9C01 7BE4 D2A8 0C55' },
  { id: 'd2', name: 'laptop (linux)', fingerprint: '0000 1111 2222 3333 4444' },
];
const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);
const names = () => screen.queryAllByTestId('pending-device-name').map((n) => n.textContent);

// The root view owns the list and shows the dialog while it is not empty.
function Host({ initial }) {
  const [devices, setDevices] = useState(initial);
  return devices.length > 0 ? <DeviceApprovalDialog devices={devices} setDevices={setDevices} /> : null;
}

async function mount(initial = DEVICES) {
  render(
    <ToastProvider>
      <Host initial={initial} />
    </ToastProvider>,
  );
  await tick();
}

beforeEach(() => {
  vi.useFakeTimers();
});

describe('device approval dialog', () => {
  it('shows each device with its key fingerprint and approves with that fingerprint', async () => {
    const bridge = mockBridge({ approve_device: null });
    await mount();
    expect(names()).toEqual(['studio (linux)', 'laptop (linux)']);
    expect(screen.getAllByTestId('pending-device-fingerprint').map((f) => f.textContent)).toEqual([
      '3F2A 9C01 7BE4 D2A8 0C55',
      '0000 1111 2222 3333 4444',
    ]);
    fireEvent.click(screen.getAllByTestId('device-approve')[0]);
    await tick();
    expect(bridge.callsOf('approve_device')[0].args).toEqual({
      deviceId: 'd1',
      fingerprint: '3F2A 9C01 7BE4 D2A8 0C55',
    });
    expect(toasts()).toEqual([['studio (linux) can now open your vault', 'info']]);
    expect(names()).toEqual(['laptop (linux)']);
  });

  it('a refused approval keeps the device and shows the sentence', async () => {
    mockBridge({ approve_device: () => Promise.reject("that device's key changed; compare the fingerprint again") });
    await mount();
    fireEvent.click(screen.getAllByTestId('device-approve')[1]);
    await tick();
    expect(toasts()).toEqual([["that device's key changed; compare the fingerprint again", 'error']]);
    expect(names()).toEqual(['studio (linux)', 'laptop (linux)']);
  });

  it('rejecting removes the device quietly; the last answer closes the dialog', async () => {
    const bridge = mockBridge({ revoke_device: null, approve_device: null });
    await mount();
    fireEvent.click(screen.getAllByTestId('device-reject')[0]);
    await tick();
    expect(bridge.callsOf('revoke_device')[0].args).toEqual({ deviceId: 'd1' });
    expect(toasts()).toEqual([]);
    fireEvent.click(screen.getAllByTestId('device-approve')[0]);
    await tick();
    expect(screen.queryByTestId('device-approval-dialog')).toBeNull();
  });

  it('the backdrop does not close it', async () => {
    mockBridge({});
    await mount();
    fireEvent.mouseDown(screen.getByTestId('device-approval-dialog-backdrop'));
    expect(names()).toHaveLength(2);
  });
});
